#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Checks the Windows installer under Wine, in a Wine prefix of its own that
# is thrown away afterwards:
#   - installed silently (/S), the program's folder holds exactly the portable
#     zip's files, byte for byte, and the uninstaller;
#   - the Start menu shortcut points at the program, with its icon, and starts
#     in the user's folder;
#   - the entry in the list of programs has its values;
#   - the program the shortcut points at answers --version on standard output,
#     and so does zub-team.exe beside it;
#   - removed silently by the entry's QuietUninstallString, nothing is left:
#     no folder, no shortcut, no entry.
# Needs no display: nothing here opens a window.
#
#   bash scripts/windows/installer.sh [BUILD-FOLDER]   (default build/windows,
#   after `cmake --build BUILD-FOLDER --target windows-packages`)
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$repo/build/windows}" && pwd)"

. "$repo/scripts/lib.sh"
. "$repo/scripts/windows/wine.sh"
[ -x /usr/lib/wine/wine64 ] && [ -x "$WINESERVER" ] || fail "needs Wine (Debian: apt install wine64)"
command -v unzip >/dev/null || fail "needs unzip"

# What was built, and the names the packaging gives it.
setting() { sed -n "s/^set($1 \\(.*\\))\$/\\1/p" "$repo/CMakeLists.txt"; }
program="$(setting ZUB_PROGRAM)"
team_program="$(sed -n 's/^set(ZUB_TEAM_PROGRAM \([^ $]*\))$/\1/p' "$repo/src/zub-team/CMakeLists.txt")"
app_id="$(setting ZUB_APP_ID)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
publisher="$(sed -n 's/^Copyright (c) [0-9]* //p' "$repo/LICENSE")"
name="ZUB Player Editor"
[ -n "$program" ] && [ -n "$team_program" ] && [ -n "$app_id" ] && [ -n "$version" ] &&
    [ -n "$publisher" ] ||
    fail "cannot tell the programs' names, id, version or publisher from $repo and $build"
installer="$build/$program-$version-setup.exe"
zip="$build/$program-$version-portable.zip"
[ -f "$installer" ] && [ -f "$zip" ] ||
    fail "$installer or $zip is missing: build the target windows-packages first"

work="$(mktemp -d "${TMPDIR:-/tmp}/zub-installer.XXXXXX")"
# Wine's server keeps its socket below TMPDIR: within the folder too.
export WINEPREFIX="$work/prefix" TMPDIR="$work" WINEARCH=win64
# No offer to install Wine's .NET and browser stand-ins, which would wait for
# an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    wine_stop
    rm -rf "$work"
}
trap cleanup EXIT

win() { "$WINE" "$@" 2>/dev/null; }
unix_path() { win winepath -u "$1" | tr -d '\r'; }

# No server is kept running for the prefix: once the programs started in it
# have ended, Wine's server ends too, and "$WINESERVER" -w waits for that.
echo "installer.sh: a new Wine prefix in $WINEPREFIX"
wine_prefix "$WINEPREFIX" || fail "wineboot cannot make the Wine prefix"
"$WINESERVER" -w

folder_win="C:\\Program Files\\$name"
folder="$(unix_path "$folder_win")"
top="$program-$version"
zip_files="$(unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$top/||" | sort)"

# Installs silently; the program's folder then holds the zip's files (within
# its one folder), the same bytes, and the uninstaller.
install_checked() {
    echo "installer.sh: installing $(basename "$installer") /S$1"
    win "$installer" /S || fail "the installer failed (status $?)"
    "$WINESERVER" -w
    [ -d "$folder" ] || fail "no folder $folder_win after installing"
    local expected installed file
    expected="$(printf '%s\nUninstall.exe\n' "$zip_files" | sort)"
    installed="$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)"
    if [ "$installed" != "$expected" ]; then
        diff -u --label "the zip's, and Uninstall.exe" --label installed \
            <(echo "$expected") <(echo "$installed") >&2 || true
        fail "the installed files differ from the zip's and Uninstall.exe"
    fi
    while IFS= read -r file; do
        unzip -p "$zip" "$top/$file" | cmp -s - "$folder/$file" ||
            fail "$file is installed with other bytes than the zip's"
    done <<<"$zip_files"
    echo "installer.sh: $(wc -l <<<"$zip_files") files as in the zip, and Uninstall.exe"
}
install_checked ""
# Installed again over itself, the earlier install's uninstaller takes its
# files away first, and must be done before the new files are written.
install_checked " again, over the first install"

# The shortcut (the Shell Link format): its flags at 20, its icon's index
# at 56, after the 76-byte header the target's item list, then the link
# information with the target's path, then the strings the flags announce,
# each a count of UTF-16 characters and the characters.
shortcut_win="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$name.lnk"
shortcut="$(unix_path "$shortcut_win")"
[ -f "$shortcut" ] || fail "no Start menu shortcut $shortcut_win"
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
cstring() { tail -c +"$(($2 + 1))" "$1" | tr '\0' '\n' | head -n1; }
flags="$(u32 "$shortcut" 20)"
(((flags & 0x02) && (flags & 0x80))) || fail "the shortcut has no target path or no Unicode strings"
at=76
((flags & 0x01)) && at=$((at + 2 + $(u16 "$shortcut" $at)))
info=$at
target="$(cstring "$shortcut" $((info + $(u32 "$shortcut" $((info + 16))))))"
target+="$(cstring "$shortcut" $((info + $(u32 "$shortcut" $((info + 24))))))"
at=$((info + $(u32 "$shortcut" $info)))
working_dir=""
icon=""
for bit in 0x04 0x08 0x10 0x20 0x40; do
    ((flags & bit)) || continue
    count="$(u16 "$shortcut" $at)"
    text="$(tail -c +"$((at + 3))" "$shortcut" | head -c $((2 * count)) |
        iconv -f UTF-16LE -t UTF-8 | tr -d '\0')"
    at=$((at + 2 + 2 * count))
    case $bit in
    0x10) working_dir="$text" ;;
    0x40) icon="$text" ;;
    esac
done
program_win="$folder_win\\$program.exe"
[ "$target" = "$program_win" ] || fail "the shortcut points at \"$target\", not \"$program_win\""
[ "$icon" = "$program_win" ] && [ "$(u32 "$shortcut" 56)" = 0 ] ||
    fail "the shortcut's icon is \"$icon\" (index $(u32 "$shortcut" 56)), not the program's first"
[ "$working_dir" = "%USERPROFILE%" ] ||
    fail "the shortcut starts in \"$working_dir\", not the user's folder (%USERPROFILE%)"
echo "installer.sh: the shortcut points at $target, starts in $working_dir"

# The entry in the list of programs.
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
entry="$(win reg query "$key" | tr -d '\r')" || fail "no entry $key"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"; }
check_value() {
    [ "$(value "$1")" = "$2" ] || fail "$key: $1 is \"$(value "$1")\", not \"$2\""
}
check_value DisplayName "$name"
check_value DisplayIcon "$program_win,0"
check_value DisplayVersion "$version"
check_value Publisher "$publisher"
check_value InstallLocation "$folder_win"
check_value UninstallString "\"$folder_win\\Uninstall.exe\""
check_value QuietUninstallString "\"$folder_win\\Uninstall.exe\" /S"
check_value NoModify 0x1
check_value NoRepair 0x1
# The installed size in KiB, as the list of programs shows it.
size_kib=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
estimated=$(($(value EstimatedSize)))
((estimated > 0 && estimated >= size_kib - 16 && estimated <= size_kib + 16)) ||
    fail "$key: EstimatedSize is $estimated KiB; the folder holds $size_kib KiB"
echo "installer.sh: the entry $key has its values"

# The program where the shortcut points, asked for its version, answers on
# standard output though it is a window program.
answer="$(cd "$work" && win "$target" --version | tr -d '\r')" ||
    fail "$target --version failed (status $?)"
[ "$answer" = "$program $version" ] ||
    fail "$target --version printed \"$answer\", not \"$program $version\""
echo "installer.sh: $program.exe --version answers \"$answer\""
# zub-team, the console program installed beside it.
team_win="$folder_win\\$team_program.exe"
answer="$(cd "$work" && win "$team_win" --version | tr -d '\r')" ||
    fail "$team_win --version failed (status $?)"
[ "$answer" = "$team_program $version" ] ||
    fail "$team_win --version printed \"$answer\", not \"$team_program $version\""
echo "installer.sh: $team_program.exe --version answers \"$answer\""

# Removed as the list of programs removes it without a question. The
# uninstaller runs a copy of itself and returns at once: the removal is done
# once Wine's processes have ended.
quiet="$(value QuietUninstallString)"
[[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "cannot read the QuietUninstallString $quiet"
echo "installer.sh: removing it: $quiet"
win "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" || fail "the uninstaller failed (status $?)"
"$WINESERVER" -w
[ ! -e "$folder" ] || fail "$folder_win is left after removing: $(cd "$folder" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut $shortcut_win is left after removing"
if win reg query "$key" >/dev/null; then
    fail "the entry $key is left after removing"
fi
echo "installer.sh: removed; no folder, shortcut or entry is left"
