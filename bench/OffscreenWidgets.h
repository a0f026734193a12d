// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The main() of a benchmark program that shows widgets. No display is
// needed: the widgets paint into an offscreen surface.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

namespace zub::bench {

// `run` makes what the benchmarks need, registers them and runs them.
inline int runWithOffscreenWidgets(int argc, char** argv, const std::function<void()>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    run();
    benchmark::Shutdown();
    return 0;
}

} // namespace zub::bench
