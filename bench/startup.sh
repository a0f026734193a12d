#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Start-up to the first shown window, on a virtual X display: the editor with
# the blank roster against a bare Qt window with the same controls, and with
# a 1,000,000-line team file against the blank start, started in turn round
# after round; medians, spreads and peak memory. Builds what it runs (Release,
# in build/bench). Arguments: the number of rounds (default 15), and
# --line-ends to add the worst case, 100 MB of nothing but line ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target zub-player-editor zub_bare_window zub_bench_startup -j2 >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
    build/bench/bench/zub_bench_startup "$(pwd)/build/bench/bin/zub-player-editor" \
    "$(pwd)/build/bench/bench/zub_bare_window" "$@"
