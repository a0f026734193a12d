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
# CMake reads the presets (CMakePresets.json) in the folder it starts in.
(cd "$repo" && cmake --preset release >/dev/null &&
    cmake --build --preset release --target zub-player-editor -j"$(nproc)")
exec "$repo/build/release/bin/zub-player-editor" "$@"
