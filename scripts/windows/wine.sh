# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# What the scripts that run the Windows build under Wine share; sourced by
# them, never run.
# shellcheck shell=bash

# wine64, started the way every program of ours is started under Wine (see
# the script). Wine's own messages say nothing about the programs tried.
WINE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64"
export WINEDEBUG=-all
# Wine's server, where Debian keeps it when it is not on the PATH.
WINESERVER="$(command -v wineserver || true)"
[ -n "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver

# wine_prefix PREFIX: makes a Wine prefix at PREFIX ready (wineboot) for the
# programs started after it; fails when wineboot does. Unless wine_start
# keeps it running, the Wine server ends once the prefix's programs have, so
# `"$WINESERVER" -w` waits for them.
wine_prefix() {
    export WINEPREFIX="$1"
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i </dev/null >/dev/null 2>&1
}

# wine_start PREFIX: wine_prefix, with one Wine server kept running for the
# prefix, so each program started in it does not start one of its own
# (seconds each) and none is left holding a caller's output.
wine_start() {
    export WINEPREFIX="$1"
    mkdir -p "$WINEPREFIX"
    "$WINESERVER" -p
    wine_prefix "$1"
}

# wine_stop: ends the prefix's programs and its server.
wine_stop() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
}

# wine_path BUILD: WINEPATH for the build's programs run where they were
# built: the DLLs of the folders the build names in ZUB_WINDOWS_DEPS (Qt's,
# libcsv's), and the MinGW runtime.
wine_path() {
    local deps prefix path="" compiler
    deps="$(sed -n 's/^ZUB_WINDOWS_DEPS:[A-Z]*=//p' "$1/CMakeCache.txt")"
    IFS=';' read -ra deps <<<"$deps"
    for prefix in "${deps[@]}"; do
        [ -d "$prefix/bin" ] && path+="Z:$prefix/bin;"
    done
    compiler=x86_64-w64-mingw32-g++-posix
    printf '%sZ:%s;Z:%s' "$path" \
        "$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")" \
        "$(dirname "$(realpath "$($compiler -print-file-name=libwinpthread-1.dll)")")"
}

# windows_path PATH: the name a Windows program gives a Unix file.
windows_path() {
    printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}
