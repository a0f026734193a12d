#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Runs the tests of the Windows build (default build/windows) under Wine:
# every CTest suite, the window tests on Qt's offscreen platform; then
# zub-team.exe on real files (zub-team.sh), the program itself on a virtual
# display (smoke.sh) and the installer in a fresh Wine prefix
# (installer.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/windows/wine.sh
build="$(realpath "${1:-build/windows}")"

work="$(mktemp -d)"
cleanup() {
    wine_stop
    if mountpoint -q "$work/full"; then umount "$work/full"; fi
    rm -rf "$work"
}
trap cleanup EXIT

wine_start "$work/prefix"
export WINEPATH
WINEPATH="$(wine_path "$build")"
# The window tests draw with the build machine's Liberation fonts: Qt's
# offscreen platform on Windows reads its fonts from one folder.
export WINEQT_QPA_FONTDIR
WINEQT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/liberation)"

# A full disk for the save that cannot write every byte: a small file
# system of its own. Mounting one needs root; without it that case says it
# was skipped.
mkdir "$work/full"
if mount -t tmpfs -o size=2m tmpfs "$work/full" 2>/dev/null; then
    export ZUB_TEST_FULL_DISK
    ZUB_TEST_FULL_DISK="$(windows_path "$work/full")"
fi

ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

wine_stop
bash scripts/windows/zub-team.sh "$build"
bash scripts/windows/smoke.sh "$build"
bash scripts/windows/installer.sh "$build"
