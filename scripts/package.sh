#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Builds the Debian package into build/package/ with Debian's compiler flags,
# every hardening feature on, and checks it: desktop-file-validate and
# appstreamcli on the files it installs, lintian on the package itself. Fails
# on any error or warning of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build=build/package
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# CMake takes no preprocessor flags of its own: fortify goes with CXXFLAGS.
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build --preset package -j"$(nproc)"
rm -f "$build"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
deb="$(echo "$build"/*.deb)"
echo "package.sh: built $deb"

# The files as the package installs them.
root="$build/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
echo "package.sh: desktop-file-validate"
# It fails only on errors, but prints warnings and hints too: any of them fails.
report="$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1)" || true
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi
# validate-tree validates the metainfo file and that its launcher entry and
# icon are installed beside it.
echo "package.sh: appstreamcli validate-tree --no-net"
appstreamcli validate-tree --no-net "$root"
# The message boxes and file dialogs draw in Qt's "Sans Serif" where no
# desktop sets a font. On a system with no fonts but those the package brings,
# fontconfig must answer that with a proportional face, not Liberation Mono.
echo "package.sh: the boxes' font with only the package's fonts"
fonts="$PWD/$build/fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
dirs=""
for p in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/[|(].*//' | tr -d ' ' | grep '^fonts-'); do
    for d in $(dpkg -L "$p" | grep -E '\.(ttf|otf)$' | xargs -r -n1 dirname | sort -u); do
        dirs+="<dir>$d</dir>"
    done
done
cat >"$fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>$dirs<cachedir>$fonts/cache</cachedir>
<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>
EOF
face="$(FONTCONFIG_FILE="$fonts/fonts.conf" fc-match -f '%{family[0]}:%{spacing:-0}' 'Sans Serif')"
if [ "${face##*:}" != 0 ]; then
    echo "package.sh: \"Sans Serif\" is ${face%:*}, a monospaced face, with only the package's fonts"
    exit 1
fi
echo "package.sh: \"Sans Serif\" is ${face%:*}"
echo "package.sh: lintian (info tags shown too)"
lintian --fail-on error,warning --display-info "$deb"
echo "package.sh: $deb passes every check"
