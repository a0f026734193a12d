#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the editor (Release) and starts it; any
# arguments name the team file to open.
set -euo pipefail
# The editor starts in the caller's folder with the caller's arguments, so a
# relative team file name and the file dialogs' first folder are the caller's.
repo="$(cd "$(dirname "$0")/.." && pwd)"
bash "$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build/release" -DCMAKE_BUILD_TYPE=Release -DZUB_BUILD_TESTS=OFF \
    -DZUB_BUILD_BENCH=OFF >/dev/null
cmake --build "$repo/build/release" --target zub-player-editor -j"$(nproc)"
exec "$repo/build/release/bin/zub-player-editor" "$@"
