#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the editor (Release) and starts it; any
# arguments name the team file to open.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZUB_BUILD_TESTS=OFF -DZUB_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target zub-player-editor -j"$(nproc)"
exec build/release/bin/zub-player-editor "$@"
