#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test through
# CTest (the widget tests on Qt's offscreen platform, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# ---- fuzz smoke run: each fuzz target builds and survives a few seconds, so
# one that no longer builds or crashes at once fails here (long runs:
# scripts/fuzz.sh).
bash scripts/fuzz.sh 5
# ---- end of fuzz smoke run
