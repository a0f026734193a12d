// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The main of the benchmarks that drive widgets: a QApplication on the
// offscreen platform unless another is named, so no display is needed.

#include <functional>

namespace zub::bench {

// Registers the benchmarks with `registerAll` once the application stands,
// runs them, then `finish` (which frees what the registered ones used).
int runWidgetBenchmarks(int argc, char** argv, const std::function<void()>& registerAll,
                        const std::function<void()>& finish);

} // namespace zub::bench
