#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test through
# CTest (the widget tests on Qt's offscreen platform, the window system tests
# on a virtual X display, the threaded ones again under ThreadSanitizer);
# then builds the Debian package and checks it (scripts/package.sh); then
# builds the Windows program, its installer and zip, and runs its tests
# under Wine (scripts/windows.sh --test; the first run on a machine also
# builds Qt for Windows, once).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer: a
# finding ends its test program and fails the run (the options are set in
# the tests' CTest properties).
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"

# The tests whose code runs threads (the team file reader and its read
# ahead) under ThreadSanitizer: a data race fails its test.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan -j"$(nproc)"

# The program and the benchmarks stay plain Release builds; they must build.
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"

# Each fuzz target builds and survives a few seconds, so one that no longer
# builds or crashes at once fails here (long runs: scripts/fuzz.sh).
bash scripts/fuzz.sh 5

# The Debian package and the checks of what it installs.
bash scripts/package.sh

# The Windows build, its tests under Wine, the program on a virtual display
# and its installer.
bash scripts/windows.sh --test
