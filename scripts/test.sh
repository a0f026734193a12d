#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test through
# CTest (the widget tests on Qt's offscreen platform, no display needed);
# then builds the Debian package and checks it (scripts/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# The Debian package and the checks of what it installs.
bash scripts/package.sh
