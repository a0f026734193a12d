// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The main() of a benchmark program that shows widgets. No display is
// needed: the widgets paint into an offscreen surface.

#include "BenchSupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace zub::bench {

// Makes the benchmark files in `files`, then `run` makes what else the
// benchmarks need, registers them and runs them.
inline int runWithOffscreenWidgets(int argc, char** argv, std::unique_ptr<BenchFiles>& files,
                                   const std::function<void()>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    files = std::make_unique<BenchFiles>();
    run();
    benchmark::Shutdown();
    files.reset();
    return 0;
}

} // namespace zub::bench
