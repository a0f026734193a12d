#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# CTest's emulator for the Windows tests: runs one test program under Wine
# and gives CTest its output once it has ended. The first program that needs
# Wine's desktop starts explorer.exe with its own standard error, and
# explorer lives on as long as any program uses the desktop; were that CTest's
# pipe, CTest would wait for explorer to end (a minute or more) before it
# counted the test done. Here what explorer inherits is a file.
out="$(mktemp)" || exit 1
err="$(mktemp)" || exit 1
"$(dirname "$0")/wine64" "$@" >"$out" 2>"$err" </dev/null
status=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit "$status"
