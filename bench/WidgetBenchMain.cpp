// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "WidgetBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace zub::bench {

// Returns 1 on an unrecognized argument, before the benchmark files are made, and 0 after a run.
int runWidgetBenchmarks(int argc, char** argv,
                        const std::function<void(const BenchFiles&)>& registerAll,
                        const std::function<void()>& afterRun) {
    // QApplication picks its platform when constructed, so the default must be set first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Lives until return, because registered benchmarks may keep its address, as UndoBench does.
    const BenchFiles files;
    registerAll(files);
    benchmark::RunSpecifiedBenchmarks();
    if (afterRun)
        afterRun();
    benchmark::Shutdown();
    return 0;
}

} // namespace zub::bench
