#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan; no Qt) in
# build/fuzz and runs each for SECONDS (default 60), one after the other, on
# its seed corpus from fuzz/corpus/ and the inputs found in earlier runs
# (build/fuzz/corpus/). Any crash, leak or broken check fails the script and
# leaves the input in build/fuzz/artifacts/.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. bash scripts/fuzz.sh 600 commands
#
# ZUB_FUZZ_RUNS, when set, also stops each target after that many inputs;
# ZUB_FUZZ_DIR builds and runs elsewhere than build/fuzz (a long run beside a
# short one).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
dir="${ZUB_FUZZ_DIR:-build/fuzz}"
# Without names, every target: one fuzz/fuzz_<name>.cpp each.
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        name="${source#fuzz/fuzz_}"
        targets+=("${name%.cpp}")
    done
fi

bash scripts/install-deps.sh
cmake --preset fuzz -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$dir/artifacts"
for target in "${targets[@]}"; do
    corpus="$dir/corpus/$target"
    mkdir -p "$corpus"
    # A roster of 37 lines is 3,442 bytes and a line may run to 4,095, so
    # the file and command inputs may be that long; a field is at most 18
    # positions, and longer edit scripts would only slow its target down.
    # The comparison takes two files in one input.
    max_len=4200
    [ "$target" != masked_text ] || max_len=512
    [ "$target" != team_diff ] || max_len=8400
    options=(-max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len"
             -artifact_prefix="$dir/artifacts/$target-")
    [ -z "${ZUB_FUZZ_RUNS:-}" ] || options+=(-runs="$ZUB_FUZZ_RUNS")
    echo "== fuzz_$target for ${seconds}s"
    # New inputs go to the first folder; the committed seeds stay as they are.
    "$dir/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
        2>"$dir/$target.log" || {
        tail -n 60 "$dir/$target.log" >&2
        echo "fuzz_$target failed; the input is in $dir/artifacts/" >&2
        exit 1
    }
    grep -E "DONE|^stat::(number_of_executed_units|average_exec_per_sec)" \
        "$dir/$target.log" || true
done
