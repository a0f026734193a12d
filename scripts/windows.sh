#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Builds the editor and zub-team for 64-bit Windows on this Linux machine
# with MinGW-w64: first, once per machine, Qt, GoogleTest and libcsv for
# Windows, and CLI11's headers (scripts/windows/deps.sh keeps them in a cache
# folder outside the clone); then the programs, their tests, the installer
# and the portable zip into build/windows/. With --test, then runs every
# test under Wine (scripts/windows/test.sh).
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
cmake --preset windows-host >/dev/null
cmake --build --preset windows-host -j"$jobs" >/dev/null

# The cross build (the preset "windows") finds Qt, GoogleTest, libcsv and
# CLI11 for Windows where ZUB_WINDOWS_DEPS names them. The tests are listed when they run, by
# Wine, not while they are built. The property tests need RapidCheck, whose
# source Debian's mirror does not give (scripts/windows/deps.sh cannot build
# it), and the benchmarks are Linux's.
ZUB_WINDOWS_DEPS="$deps" cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
cmake --build --preset windows --target windows-packages

echo "Built: $(ls build/windows/*-setup.exe build/windows/*-portable.zip | tr '\n' ' ')"
if [ "$test" = yes ]; then
    bash scripts/windows/test.sh build/windows
fi
