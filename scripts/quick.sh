#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# The quick loop after a change: builds the program and every test suite in
# build/dev (the preset "dev": Release, Ninja, no sanitizers, no benchmarks)
# and runs them through CTest: the Qt-free suites, the widget tests on Qt's
# offscreen platform, the window tests on a virtual X display. Arguments go
# to CTest (e.g. -R roster). The whole run, with the sanitizers, the fuzz
# targets, the package and Windows, stays scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# Configured once, and again when the presets change; after that Ninja runs
# CMake itself when a CMakeLists.txt changes.
if [ ! build/dev/build.ninja -nt CMakePresets.json ]; then
    bash scripts/install-deps.sh
    cmake --preset dev >/dev/null
fi
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)" "$@"
