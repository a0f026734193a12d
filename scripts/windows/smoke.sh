#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# The Windows program itself under Wine, on a virtual display with a window
# manager, as a user meets it: started on a team file whose name holds
# characters outside every ANSI code page, given as two arguments; its
# window's title and fixed size as the window system sees them, at 100%, 125%
# and 150% display scaling; the file saved through the Save dialog must be
# the team file byte for byte. Screenshots of each step are left in the
# build folder (smoke-*.png). The build folder is $1 (default build/windows).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/windows/wine.sh
build="$(realpath "${1:-build/windows}")"
program="$build/bin/zub-player-editor.exe"
team="$PWD/tests/data/teamfile_sample.dat"

work="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    wine_stop
    [ -z "$XVFB_PID" ] || kill "$XVFB_PID" "$openbox" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual display and a window manager: Wine's windows take keyboard input
# only where a window manager gives the focus.
xvfb_start 1600x1000x24
openbox >/dev/null 2>&1 &
openbox=$!

wine_start "$work/prefix"
export WINEPATH
WINEPATH="$(wine_path "$build")"

shot() {
    import -window root "$build/smoke-$1.png"
}

folder="$work/Peña チーム"
mkdir "$folder"
cp "$team" "$folder/Peña チーム.dat"

# One run at a scaling (Windows' "LogPixels": 96 is 100%). Prints the
# window's size.
run() {
    local dpi="$1" percent=$(($1 * 100 / 96)) editor wid hints size
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    # The file's name split into two arguments at its space, as a shortcut
    # or a console without quotes gives it. Started in the file's folder,
    # where the Save dialog then opens.
    (cd "$folder" && exec "$WINE" "$program" "$(windows_path "$folder")\\Peña" "チーム.dat") \
        >/dev/null 2>&1 &
    editor=$!
    wid="$(window '^ZUB Player Editor$')" || fail "no main window at $percent%"
    sleep 2
    shot "$percent"
    [ "$(xprop -id "$wid" WM_NAME)" = 'WM_NAME(STRING) = "ZUB Player Editor"' ] ||
        [ "$(xprop -id "$wid" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "ZUB Player Editor"' ] ||
        fail "the window's title at $percent%: $(xprop -id "$wid" WM_NAME _NET_WM_NAME)"
    # A fixed size: the smallest and the largest size the window allows are
    # the same, and the window has that size.
    hints="$(xprop -id "$wid" WM_NORMAL_HINTS)"
    size="$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')"
    grep -q "program specified minimum size: ${size/x/ by }" <<<"$hints" &&
        grep -q "program specified maximum size: ${size/x/ by }" <<<"$hints" ||
        fail "not fixed at $size at $percent%: $hints"

    # Save, through the dialog, under a new name in the same folder.
    xdotool mousemove --window "$wid" $((781 * dpi / 96)) $((364 * dpi / 96)) click 1
    window '^Save a data file$' >/dev/null || fail "no Save dialog at $percent%"
    sleep 1
    shot "$percent-save"
    xdotool type --delay 20 "saved-$percent.dat"
    xdotool key Return
    for _ in $(seq 100); do [ -s "$folder/saved-$percent.dat" ] && break; sleep 0.1; done
    sleep 1
    cmp "$team" "$folder/saved-$percent.dat" || fail "saved at $percent% differs from the team file"
    kill "$editor" 2>/dev/null || true
    "$WINESERVER" -k 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    "$WINESERVER" -p
    echo "$size"
}

size100="$(run 96)"
for dpi in 120 144; do
    size="$(run "$dpi")"
    expected="$(( ${size100%x*} * dpi / 96 ))x$(( ${size100#*x} * dpi / 96 ))"
    [ "$size" = "$expected" ] || fail "at $((dpi * 100 / 96))% the window is $size, not $expected"
done
echo "smoke.sh: the window \"ZUB Player Editor\", fixed at $size100 (100%), scaled at 125% and 150%; the team file saved byte for byte each time"
