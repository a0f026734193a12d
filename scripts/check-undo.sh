#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# The way back from a roster wiped by mistake, as a user meets it, on a
# virtual X display: open a team file, tab from the roster list to "Clear
# All" and press Enter, save (the file is the blank roster), press Ctrl+Z,
# save again: the second file must be the team file byte for byte. Builds
# nothing: give the team file as $1 and the program as $2 (default
# build/release/bin/zub-player-editor).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

team="${1:?usage: check-undo.sh team-file [program]}"
binary="$(program_at "${2:-build/release/bin/zub-player-editor}")"
team="$(realpath "$team")"
bash scripts/install-deps.sh

check() {
    local binary="$1" team="$2" work editor
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' RETURN
    cp "$team" "$work/team.dat"

    # No window manager: the main window's client area stands at 119,106.
    click() { xdotool mousemove $((119 + $1)) $((106 + $2)) click 1; sleep 0.5; }
    save_as() {
        click $((744 + 37)) $((352 + 12)) # "Save"
        window '^Save a data file$' >/dev/null
        sleep 0.5
        xdotool type --delay 20 "$1"
        xdotool key Return
        for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.1; done
        sleep 0.5
    }

    "$binary" "$work/team.dat" &
    editor=$!
    window '^ZUB Player Editor$' >/dev/null
    sleep 1

    # Slot 03 in the list, then Tab past Remove, Add Player, Reorder Slots,
    # Player Switch and Clear Line to Clear All, and Enter.
    click 100 $((128 + 3 * 14 + 7))
    xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Return
    sleep 0.5
    save_as "$work/wiped.dat"

    # With no window manager nothing makes the main window active again once
    # the dialog has gone: a click on an empty spot of it does.
    click 800 112
    xdotool key ctrl+z
    sleep 0.5
    save_as "$work/back.dat"
    kill "$editor"
    wait "$editor" 2>/dev/null || true

    echo "after Clear All: $(wc -c <"$work/wiped.dat") bytes, $(cmp -s "$team" "$work/wiped.dat" && echo "same as" || echo "differs from") the team file"
    echo "after Ctrl+Z:    $(wc -c <"$work/back.dat") bytes, $(cmp -s "$team" "$work/back.dat" && echo "same as" || echo "differs from") the team file"
    ! cmp -s "$team" "$work/wiped.dat" && cmp "$team" "$work/back.dat"
}

# xvfb-run is a sh script, which drops exported functions: the functions go
# in the command text instead.
xvfb-run -a -s "-screen 0 1024x640x24" bash -c "$(declare -f window check); check '$binary' '$team'"
