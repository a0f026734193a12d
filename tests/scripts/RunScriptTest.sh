#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# scripts/run.sh starts the editor in the caller's folder with the caller's
# arguments untouched, so a relative team file name is the caller's. The
# script runs from a copy of the repository's layout in which installing,
# cmake and the editor are stand-ins; the editor reports its folder and
# arguments.
set -euo pipefail
run_sh="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts" "$work/repo/build/release/bin" "$work/bin" "$work/caller's folder"
cp "$run_sh" "$work/repo/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$work/repo/scripts/install-deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
cat >"$work/repo/build/release/bin/zub-player-editor" <<'EDITOR'
#!/bin/sh
pwd -P
for argument in "$@"; do printf '[%s]\n' "$argument"; done
EDITOR
chmod +x "$work/bin/cmake" "$work/repo/build/release/bin/zub-player-editor"

cd "$work/caller's folder"
got="$(PATH="$work/bin:$PATH" bash ../repo/scripts/run.sh "my team.dat" "" -style ../x.dat)"
expected="$(pwd -P)
[my team.dat]
[]
[-style]
[../x.dat]"
if [ "$got" != "$expected" ]; then
    printf 'run.sh started the editor as\n%s\ninstead of\n%s\n' "$got" "$expected" >&2
    exit 1
fi
