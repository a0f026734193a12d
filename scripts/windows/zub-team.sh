#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# zub-team.exe itself under Wine, once per command, on real files in a folder
# whose name holds characters outside every ANSI code page: --version; a
# team file exported (to a file and to standard output, the same bytes) and
# imported back, byte for byte; check of that file (status 0, nothing said)
# and of a broken copy (status 1, FILE:LINE:COLUMN); diff of the same team
# as a file and as its spreadsheet (status 0), of the broken copy (status 1,
# FILE:LINE: text) and of a missing file (status 2); a command line it
# refuses (status 2); a team built from small databank tables. The build
# folder is $1 (default build/windows). Needs no display.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/windows/wine.sh
build="$(realpath "${1:-build/windows}")"
program="$build/bin/zub-team.exe"
team="$PWD/tests/data/teamfile_sample.dat"
[ -f "$program" ] || fail "no program at $program (build it first: bash scripts/windows.sh)"

work="$(mktemp -d)"
cleanup() {
    wine_stop
    rm -rf "$work"
}
trap cleanup EXIT
wine_start "$work/prefix"
export WINEPATH
WINEPATH="$(wine_path "$build")"

folder="$work/Peña チーム"
mkdir "$folder"
cp "$team" "$folder/Peña.dat"

# run ARGUMENT...: zub-team in the folder; sets status, and out and err
# (standard output as bytes in the file out, standard error's lines without
# Windows's CR).
run() {
    status=0
    (cd "$folder" && "$WINE" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null) || status=$?
    err="$(tr -d '\r' <"$work/err")"
}
# expect STATUS WHAT: fails, saying WHAT was run, unless the status is STATUS.
expect() {
    [ "$status" = "$1" ] || fail "$2: status $status, not $1; it said: $err"
}

run --version
expect 0 "--version"
[ "$(tr -d '\r' <"$work/out")" = "zub-team $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' \
    "$build/CMakeCache.txt")" ] || fail "--version printed \"$(cat "$work/out")\""

run export Peña.dat -o Peña.csv
expect 0 "export to a file"
run export Peña.dat
expect 0 "export to standard output"
cmp "$work/out" "$folder/Peña.csv" || fail "export to standard output differs from the file"
run import Peña.csv -o Peña-back.dat
expect 0 "import"
cmp "$team" "$folder/Peña-back.dat" || fail "the team file exported and imported differs"

run check Peña-back.dat
expect 0 "check of the team file"
[ -z "$err" ] && [ ! -s "$work/out" ] || fail "check of the team file said: $err"
# Slot 01's at-bats 4x2: one error, at the x.
sed 's/Trammell, D       412/Trammell, D       4x2/' "$team" >"$folder/Peña-broken.dat"
run check Peña-back.dat Peña-broken.dat
expect 1 "check of a broken file"
grep -q '^Peña-broken.dat:2:29: error: ' <<<"$err" && [ "$(wc -l <<<"$err")" = 1 ] ||
    fail "check of a broken file said: $err"
run check --frob Peña.dat
expect 2 "check with an unknown option"

run diff Peña.dat Peña.csv
expect 0 "diff of a team and its spreadsheet"
[ -z "$err" ] && [ ! -s "$work/out" ] || fail "diff of a team and its spreadsheet said: $err"
run diff Peña.dat Peña-broken.dat
expect 1 "diff of a broken copy"
[ "$(tr -d '\r' <"$work/out")" = "Peña-broken.dat:2: Trammell, D: AB 412 → 4x2" ] ||
    fail "diff of a broken copy printed: $(cat "$work/out")"
run diff Peña.dat Nobody.dat
expect 2 "diff with a missing file"
grep -q '^zub-team: Cannot open file Nobody.dat' <<<"$err" || fail "diff with a missing file said: $err"

# Two teams of 1927 in the databank's own columns; Carmen Hill's two stints
# for Pittsburgh add up to 200 innings.
printf '%s\n' "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO" \
    "ruthba01,1927,1,NYA,AL,151,540,158,192,29,8,60,165,7,6,137,89" \
    "wanerpa01,1927,1,PIT,NL,155,623,114,237,42,18,9,131,5,0,60,14" >"$folder/Batting.csv"
printf '%s\n' "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,H,ER,HR,BB,SO,ERA" \
    "hoytwa01,1927,1,NYA,AL,22,7,36,32,1,768,242,75,10,54,86,2.63" \
    "hillca01,1927,1,PIT,NL,12,4,20,10,0,300,100,40,4,20,30,3.60" \
    "hillca01,1927,2,PIT,NL,10,7,23,21,0,300,100,20,4,20,30,1.80" >"$folder/Pitching.csv"
printf '%s\n' "playerID,nameFirst,nameLast,bats,throws" "ruthba01,Babe,Ruth,L,L" \
    "wanerpa01,Paul,Waner,L,L" "hoytwa01,Waite,Hoyt,R,R" "hillca01,Carmen,Hill,R,R" \
    >"$folder/People.csv"
run build Batting.csv Pitching.csv --people People.csv --year 1927 --team PIT -o 1927PIT.dat
expect 0 "build"
head -c 20 "$folder/1927PIT.dat" | grep -q '^\*N        1927 PIT  $' ||
    fail "the built team's first line: $(head -n 1 "$folder/1927PIT.dat")"
grep -q 'Hill, C           200 200' "$folder/1927PIT.dat" ||
    fail "the built team has not Hill's two stints added up"
run check 1927PIT.dat
expect 0 "check of the built team"

echo "zub-team.sh: --version; export and import byte for byte; check 0, 1 and 2; diff 0, 1 and 2;" \
    "build of a team"
