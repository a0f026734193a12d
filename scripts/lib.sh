# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# What the scripts that drive the editor's windows share; sourced by them,
# never run. The Wine ones are in scripts/windows/wine.sh.
# shellcheck shell=bash

# fail MESSAGE: says what went wrong, after the script's name, and ends it.
fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# program_at PATH: the absolute name of the editor built at PATH; fails,
# saying how to build it, when there is none there.
program_at() {
    [ -x "$1" ] || fail "no program at $1 (build it first, e.g. bash scripts/run.sh)"
    realpath "$1"
}

# xvfb_start SCREEN: a virtual X display on a free display number, its screen
# SCREEN (e.g. 1600x1000x24); DISPLAY names it and XVFB_PID is its server's.
# Returns once the server answers, or after five seconds.
xvfb_start() {
    local n
    for n in $(seq 90 120); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            Xvfb ":$n" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
            # shellcheck disable=SC2034 # the caller stops the server
            XVFB_PID=$!
            export DISPLAY=":$n"
            for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
            return 0
        fi
    done
    fail "no free display number"
}

# window TITLE: the id of the first shown window whose title matches TITLE (a
# regular expression) once there is one, within 60 s. Asked again until then:
# a search that meets a window being destroyed (another program's closing)
# ends with an X error and finds nothing that time.
window() {
    local deadline=$((SECONDS + 60)) id
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
