// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The main of the benchmarks that drive widgets: a QApplication on the
// offscreen platform unless another is named, so no display is needed.

#include "BenchSupport.h"

#include <functional>

namespace zub::bench {

// Makes the benchmark files and registers the benchmarks with `registerAll`
// once the application stands, runs them, calls `afterRun` (to drop widgets
// while the application still stands), then removes the files.
int runWidgetBenchmarks(int argc, char** argv,
                        const std::function<void(const BenchFiles&)>& registerAll,
                        const std::function<void()>& afterRun = {});

} // namespace zub::bench
