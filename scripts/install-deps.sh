#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what building, running and testing the editor need on Debian 12,
# and only what is missing. Uses sudo when not run as root. With "windows",
# also what the Windows build and its tests under Wine need
# (scripts/windows.sh).
set -euo pipefail

packages=(cmake make g++ qt6-base-dev libgl-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation xvfb xauth
          xdotool imagemagick) # the last two for scripts/screenshots.sh and check-undo.sh
# The property tests; the X11 window tests and bench/startup.sh read the
# windows' properties through xcb; the program on a Wayland session needs
# Qt's Wayland plugin.
packages+=(librapidcheck-dev libxcb1-dev qt6-wayland)

# CSV is read and written by libcsv; zub-team's command line is parsed by
# CLI11 (header-only); the CSV reader is tried against csv-spectrum's cases,
# an npm package.
packages+=(libcsv-dev libcli11-dev nodejs)
# Debian's nodejs comes without npm, which is a package of its own there;
# a machine whose nodejs brings npm keeps it.
command -v npm >/dev/null || packages+=(npm)

# The icon renderer's SVG module, and the Debian package's build and checks
# (scripts/package.sh).
packages+=(qt6-svg-dev dpkg-dev file gzip desktop-file-utils appstream lintian man-db)
# package.sh checks the font the boxes get from the fonts the package needs.
packages+=(fontconfig fonts-dejavu-core)
# The fuzz targets (scripts/fuzz.sh): clang with libFuzzer and its sanitizers.
packages+=(clang-14 libfuzzer-14-dev libclang-rt-14-dev)
# CMake's Ninja, which builds the quick loop's build (scripts/quick.sh) and
# the Windows build.
packages+=(ninja-build)

if [ "${1:-}" = windows ]; then
    # MinGW-w64 with posix threads, apt's source mechanism for Qt's source
    # (dpkg-dev), Wine, NSIS and zip for the installer and the portable zip,
    # and a virtual display with a window manager for the program's own run
    # under Wine (xprop and xdotool read and drive it).
    packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev wine wine64
               nsis zip unzip openbox x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
