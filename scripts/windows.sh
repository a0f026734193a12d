#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Builds the editor for 64-bit Windows on this Linux machine with MinGW-w64:
# first, once per machine, Qt and GoogleTest for Windows (scripts/windows/
# deps.sh keeps them in a cache folder outside the clone); then the program,
# its tests, the installer and the portable zip into build/windows/. With
# --test, then runs every test under Wine (scripts/windows/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

test=no
case "${1:-}" in
"") ;;
--test) test=yes ;;
*)
    echo "usage: scripts/windows.sh [--test]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh windows
deps="$(bash scripts/windows/deps.sh)"
jobs="$(nproc)"

# The icon of the program and the installer is drawn by the build machine's
# own render-icon, which the cross build cannot run.
cmake -S . -B build/windows-host -DCMAKE_BUILD_TYPE=Release -DZUB_BUILD_TESTS=OFF \
    -DZUB_BUILD_BENCH=OFF >/dev/null
cmake --build build/windows-host --target render-icon -j"$jobs" >/dev/null

# The tests are listed when they run, by Wine, not while they are built. The
# property tests need RapidCheck, whose source Debian's mirror does not give
# (scripts/windows/deps.sh cannot build it), and the benchmarks are Linux's.
cmake -S . -B build/windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DZUB_WINDOWS_DEPS="$deps" -DCMAKE_PREFIX_PATH="$deps" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/test-emulator.sh" \
    -DZUB_RENDER_ICON="$PWD/build/windows-host/packaging/render-icon" \
    -DZUB_PROPERTY_TESTS=OFF -DZUB_BUILD_BENCH=OFF >/dev/null
cmake --build build/windows -j"$jobs"
cmake --build build/windows --target windows-packages

echo "Built: $(ls build/windows/*-setup.exe build/windows/*-portable.zip | tr '\n' ' ')"
if [ "$test" = yes ]; then
    bash scripts/windows/test.sh build/windows
fi
