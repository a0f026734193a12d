#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Takes the pictures in docs/ of the editor as a user sees it, on a virtual
# X display: the blank roster, a team under each Player Type, the Switch
# Player dialog, the About box and an error box. Builds nothing: give the
# program as $1 (default build/release/bin/zub-player-editor).
#
# The display has no window manager, so windows have no title bar and each
# stands where the program puts it: the main window's client area at 119,106.
# The script clicks and types through xdotool at the controls' places.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

binary="$(program_at "${1:-build/release/bin/zub-player-editor}")"
bash scripts/install-deps.sh
mkdir -p docs

# The main window's client area on the screen, and a point of it.
MAIN_LEFT=119 MAIN_TOP=106 MAIN_WIDTH=824 MAIN_HEIGHT=416
at() { echo $((MAIN_LEFT + $1)) $((MAIN_TOP + $2)); }
DOCS="$(pwd)/docs"

# A team file shaped like a real one: the header with league, division, year
# and team code, batters, pitchers and bench, CR LF after each line.
write_team() {
    local LC_ALL=C # widths count bytes: the file is Windows-1252
    # Slot, Pos, Name, AB/INN to RBI/ERA, B/T, DEF/W, SB/L, CS/S, Gam, then
    # four Gam-P (batter) or ST and HC (pitcher).
    batter() {
        printf '%-2s    %2s %-18s%3s %3s %3s %3s %3s %3s %3s %3s %1s %3s%3s%3s %3s %5s %5s %5s %5s\r\n' "$@"
    }
    pitcher() { printf '%-2s    %2s %-18s%3s %3s %3s %3s %3s %3s %3s %3s %1s %3s%3s%3s %3s %3s  %1s\r\n' "$@"; }
    local captions='AB Hit  2B  3B  HR  BB  SO RBI B DEF SB CS Gam Gam-P Gam-P Gam-P Gam-P'
    {
        printf '*N       E1984 CUBS         %s\r\n' "$captions"
        batter 01 8 "Archer, T" 391 87 14 2 0 28 38 17 S 21 7 3 133 "133-6" "" "" ""
        batter 02 4 "Bellamy, R" 636 200 36 19 19 52 101 84 R 11 32 7 156 "156-4" "" "" ""
        batter 03 7 "Castellano, J" 491 144 21 2 14 103 60 82 R 4 17 6 147 "145-7" "" "" ""
        batter 04 3 "Dunleavy, M" 473 132 30 4 23 60 83 96 L 10 16 8 147 "145-3" "" "" ""
        batter 05 5 "Espinoza, A" 505 122 28 3 25 61 108 97 R 21 3 2 146 "145-5" "" "" ""
        batter 06 9 "Fairbanks, W" 495 138 17 3 16 34 71 80 R 6 1 4 140 "119-9" "22-7" "1-5" ""
        batter 07 2 "Gallagher, P" 523 134 25 2 19 47 99 94 R 9 5 1 150 "149-2" "" "" ""
        batter 08 8 "Holloway, D" 536 149 26 5 3 63 60 32 R 3 45 17 143 "140-8" "" "" ""
        batter 09 1 "Ingram, S" 72 17 3 0 1 5 29 8 R 2 0 0 20 "20-1" "" "" ""
        printf '*Pitchers                  Inn Hit  2B  3B  HR  BB  SO ERA T   W  L  S Gam  St\r\n'
        pitcher 10 1 "Ingram, S" 150 123 21 3 9 39 155 262 R 16 1 0 20 20 C
        pitcher 11 1 "Jablonski, K" 190 205 33 5 7 59 81 341 L 13 7 0 32 31 B
        pitcher 12 1 "Kettering, L" 160 152 29 4 10 36 81 303 R 10 8 0 24 24 A
        pitcher 13 1 "Lindqvist, O" 140 140 24 3 5 24 76 314 R 8 5 0 24 24 B
        pitcher 14 1 "Mercado, F" 126 154 26 4 11 41 55 510 R 6 10 0 23 22 C
        pitcher 15 1 "Nakamura, H" 101 98 17 2 6 35 86 265 R 9 7 33 69 0 A
        pitcher 16 1 "O'Rourke, B" 93 82 13 1 6 32 42 366 R 10 6 7 58 0 B
        pitcher 17 1 $'Pe\xf1a, E' 63 57 10 2 3 21 36 311 R 1 1 3 41 0 C
        for slot in 18 19 20 21 22 23; do printf '%s%79s\r\n' "$slot" ''; done
        printf '*Bench                      %s\r\n' "$captions"
        batter 24 2 "Quintero, G" 54 12 4 0 2 1 7 7 R 0 0 0 25 "24-2" "" "" ""
        batter 25 6 "Rasmussen, N" 98 29 2 1 2 13 22 14 L 1 5 1 55 "22-7" "21-9" "" ""
        batter 26 4 "Szabo, C" 44 8 0 0 0 3 11 4 R 4 0 0 44 "23-6" "12-4" "5-5" "4-3"
        batter 27 3 "Thibodeaux, V" 81 27 3 0 2 10 15 8 L 1 0 0 44 "23-3" "10-5" "" ""
        for slot in 28 29 30 31 32 33 34; do printf '%s%96s\r\n' "$slot" ''; done
    } >"$1"
}

# Waits until no shown window matches; fails when one stays.
gone() {
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.1
    done
    echo "screenshots.sh: a window named $1 did not close" >&2
    return 1
}

# The outer rectangle of window $1 as "X Y WIDTH HEIGHT".
geometry() {
    # shellcheck disable=SC2034 # SCREEN and WINDOW come with the others
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Saves the screen's part under window $1 as docs/$2.
shoot_window() {
    local x y width height
    read -r x y width height < <(geometry "$1")
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$DOCS/$2"
    echo "docs/$2 (${width}x${height} at $x,$y)"
}

# Clicks at $2,$3 inside window $1.
click_in() {
    local x y width height
    read -r x y width height < <(geometry "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.4
}

shoot_main() {
    import -window root -crop "${MAIN_WIDTH}x${MAIN_HEIGHT}+${MAIN_LEFT}+${MAIN_TOP}" +repage \
        "$DOCS/$1"
    echo "docs/$1"
}

click() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") click 1
    sleep 0.4
}

settle() { sleep "${1:-0.6}"; }

take_shots() {
    local binary="$1" work editor
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' RETURN
    write_team "$work/cubs84.dat"
    cd "$work"

    # The blank roster.
    "$binary" &
    editor=$!
    window '^ZUB Player Editor$' >/dev/null
    settle 1
    shoot_main blank-roster.png
    kill "$editor"
    wait "$editor" 2>/dev/null || true

    # A team from the command line, "Batter - Starting", slot 01 shown.
    "$binary" "$work/cubs84.dat" &
    editor=$!
    window '^ZUB Player Editor$' >/dev/null
    settle 1
    shoot_main main-window.png

    # "Pitcher", then line 11 (slot 10) chosen with the keyboard in the list.
    click 8+248+20 8+16+8
    click 100 128+7
    xdotool key Home
    xdotool key --delay 60 --repeat 11 Down
    settle
    shoot_main pitcher.png

    # "Batter - Bench", then the bench line of slot 26.
    click 8+128+20 8+16+8
    click 100 128+7
    xdotool key End
    xdotool key --delay 60 --repeat 8 Up
    settle
    shoot_main bench.png

    # The Switch Player dialog with two slot numbers typed.
    click 744+37 224+12
    local dialog
    dialog="$(window '^Switch Player$')"
    settle
    xdotool type --delay 80 "03"
    xdotool key Tab
    xdotool type --delay 80 "07"
    settle
    shoot_window "$dialog" switch-dialog.png
    click_in "$dialog" 94 90 # "Cancel"
    gone '^Switch Player$'

    # The About box, centred over the main window.
    click 744+37 384+12
    local about
    about="$(window '^About ZUB Player Editor$')"
    settle
    shoot_window "$about" about-box.png
    click_in "$about" 150 120 # below the last line: the box closes
    gone '^About ZUB Player Editor$'
    kill "$editor"
    wait "$editor" 2>/dev/null || true

    # An error box: the named team file does not exist.
    "$binary" "no such team.dat" &
    editor=$!
    local box
    box="$(window '^ZUB Player Editor$')"
    settle 1
    shoot_window "$box" error-box.png
    kill "$editor"
    wait "$editor" 2>/dev/null || true
}

# xvfb-run is a sh script, which drops exported functions: the functions go
# in the command text instead.
export MAIN_LEFT MAIN_TOP MAIN_WIDTH MAIN_HEIGHT DOCS
xvfb-run -a -s "-screen 0 1024x640x24" bash -c \
    "$(declare -f write_team window gone geometry shoot_window click_in shoot_main click settle at \
        take_shots)
     set -euo pipefail; take_shots \"\$1\"" _ "$binary"
