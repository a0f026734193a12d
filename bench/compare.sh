#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
#
# The season build as a user runs it, whole processes side by side with its
# floors over the same tables: zub-team build, `cat` of the tables, Python's
# csv module reading them (Debian's /usr/bin/python3 by its path) and DuckDB
# on one thread doing only the sums of batting and pitching per team of the
# year. The runs alternate, so a busy machine slows each alike; the best
# time of each is kept and the ratios printed.
#
#   bench/compare.sh [-n RUNS] [-t TEAM] -y YEAR -b BATTING -p PITCHING \
#       -P PEOPLE [TABLE...]
#
# TABLE are more tables (fielding, appearances, teams) that zub-team and the
# floors read as well. DuckDB (npm's @duckdb/node-api) is installed into the
# build folder (ZUB_BUILD_DIR, build/bench by default) at the first run, never
# into the source tree; without npm or node it is left out.
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")" && pwd)
build=${ZUB_BUILD_DIR:-$here/../build/bench}
runs=5
team=
year=
batting=
pitching=
people=
while getopts "n:t:y:b:p:P:" option; do
    case $option in
    n) runs=$OPTARG ;;
    t) team=$OPTARG ;;
    y) year=$OPTARG ;;
    b) batting=$OPTARG ;;
    p) pitching=$OPTARG ;;
    P) people=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [[ -z $year || -z $batting || -z $pitching || -z $people ]]; then
    echo "usage: $0 [-n RUNS] [-t TEAM] -y YEAR -b BATTING -p PITCHING -P PEOPLE [TABLE...]" >&2
    exit 2
fi
# Absolute: DuckDB runs from its own folder.
batting=$(realpath "$batting")
pitching=$(realpath "$pitching")
more=("$@")
tables=("$batting" "$pitching" "${more[@]}")
all=("${tables[@]}" "$people")

zub_team=$build/bin/zub-team
[[ -x $zub_team ]] || { echo "$0: no $zub_team; build first" >&2; exit 1; }
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

duckdb_dir=$build/bench/duckdb
duckdb=
if command -v node >/dev/null && command -v npm >/dev/null; then
    if [[ ! -d $duckdb_dir/node_modules/@duckdb/node-api ]]; then
        mkdir -p "$duckdb_dir"
        npm install --no-audit --no-fund --no-save --prefix "$duckdb_dir" \
            @duckdb/node-api@1.5.6-r.1 >&2 || true
    fi
    [[ -d $duckdb_dir/node_modules/@duckdb/node-api ]] && duckdb=yes
fi
[[ -n $duckdb ]] || echo "$0: DuckDB (@duckdb/node-api) cannot be installed; left out" >&2
cat >"$duckdb_dir/sums.mjs" 2>/dev/null <<'EOF' || true
// The sums per team of a year's batting and pitching, on one thread.
import { DuckDBInstance } from '@duckdb/node-api';
const [batting, pitching, year] = process.argv.slice(2);
const db = await DuckDBInstance.create(':memory:', { threads: '1' });
const c = await db.connect();
const q = (file, columns) =>
    `select teamID, ${columns.map((x) => `sum("${x}")`).join(', ')} from ` +
    `read_csv('${file.replaceAll("'", "''")}') where yearID = ${Number(year)} group by teamID`;
const b = await c.runAndReadAll(q(batting, ['G', 'AB', 'H', '2B', '3B', 'HR', 'RBI', 'SB', 'CS', 'BB', 'SO']));
const p = await c.runAndReadAll(q(pitching, ['W', 'L', 'G', 'GS', 'SV', 'IPouts', 'H', 'ER', 'HR', 'BB', 'SO']));
console.log(b.getRows().length, p.getRows().length);
EOF

run_zub() {
    local out=$work/season/
    [[ -n $team ]] && out=$work/team.dat
    rm -rf "$work/season" "$work/team.dat"
    "$zub_team" build "${tables[@]}" --people "$people" --year "$year" \
        ${team:+--team "$team"} -o "$out" >/dev/null
}
run_cat() { cat "${all[@]}" >/dev/null; }
run_python() {
    "$python" -c 'import csv,sys
for name in sys.argv[1:]:
    for r in csv.reader(open(name, newline="")): pass' "${all[@]}"
}
run_duckdb() { (cd "$duckdb_dir" && node sums.mjs "$batting" "$pitching" "$year" >/dev/null); }

names=(zub_team cat python_csv)
[[ -n $duckdb ]] && names+=(duckdb_1_thread)
declare -A best
for name in "${names[@]}"; do best[$name]=; done

seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

for ((i = 0; i < runs; ++i)); do
    for name in "${names[@]}"; do
        case $name in
        zub_team) t=$(seconds run_zub) ;;
        cat) t=$(seconds run_cat) ;;
        python_csv) t=$(seconds run_python) ;;
        duckdb_1_thread) t=$(seconds run_duckdb) ;;
        esac
        if [[ -z ${best[$name]} ]] || awk -v t="$t" -v b="${best[$name]}" 'BEGIN { exit !(t < b) }'; then
            best[$name]=$t
        fi
    done
done

bytes=$(cat "${all[@]}" | wc -c)
printf '%s tables, %.1f MiB, year %s%s, best of %d runs\n' "${#all[@]}" \
    "$(awk -v b="$bytes" 'BEGIN { print b / 1048576 }')" "$year" "${team:+, team $team}" "$runs"
zub=${best[zub_team]}
for name in "${names[@]}"; do
    printf '%-16s %8.3f s   zub_team / %-16s %7.3f\n' "$name" "${best[$name]}" "$name" \
        "$(awk -v a="$zub" -v b="${best[$name]}" 'BEGIN { print a / b }')"
done
