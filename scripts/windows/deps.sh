#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Builds what the Windows build links against, once per machine: Qt (the
# host's version, from Debian's qt6-base source package, with only what the
# editor and its tests use), GoogleTest (from Debian's googletest source) and
# libcsv (a DLL, from Debian's libcsv source), all with MinGW-w64, into a
# cache folder outside the clone; and CLI11, header-only, copied from
# Debian's libcli11-dev. Later runs find
# them there and build nothing. Prints the folder the builds are in. Beside
# Qt, in its folder's licenses/, it keeps the licence texts that the Qt
# libraries and plugins the editor ships need, for the Windows packaging
# (packaging/windows/licenses.cmake); a Qt built before that is given them
# without being built again.
#
# The cache: $ZUB_WINDOWS_CACHE, else ~/.cache/zub-player-editor-windows
# (or under $XDG_CACHE_HOME). Qt takes about 80 MB of it, GoogleTest 2 MB;
# `rm -rf` the folder to build them again. A change of the options below
# makes a build of its own beside the old one.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${ZUB_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zub-player-editor-windows}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
jobs="$(nproc)"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Qt with the modules and plugins the editor and its tests use: Core, Gui,
# Widgets and Test, the Windows platform plugin and style, the offscreen
# plugin. Its own copies of zlib, pcre2, libpng, harfbuzz and freetype, so
# the DLLs need nothing but Windows. The tablet support needs a header that
# Debian's source leaves out; Direct2D (and with it DirectWrite 3) draws
# nothing the editor needs. OpenGL stays as Qt has it on Windows (opengl32
# loaded when wanted), which is what the Windows plugin is written for.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Qt Core would hold a copy of freedesktop.org's MIME database, which is
    # GPL-2.0 and serves the editor nothing but the file dialog's Type column.
    -DFEATURE_mimetype_database=OFF
)
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" | sha256sum | cut -c1-12)"
qt_prefix="$cache/qt-${qt_version//[^0-9A-Za-z.+]/_}-$qt_key"
gtest_prefix="$cache/googletest"
libcsv_version="$(dpkg-query -W -f='${Version}' libcsv-dev)"
libcsv_prefix="$cache/libcsv-${libcsv_version//[^0-9A-Za-z.+]/_}"
cli11_version="$(dpkg-query -W -f='${Version}' libcli11-dev)"
cli11_prefix="$cache/cli11-${cli11_version//[^0-9A-Za-z.+]/_}"

# The licence texts kept from Qt's source, by their paths in it: Qt's own,
# LGPL-3.0 and the GPL-3.0 it builds on (the editor ships Qt under the
# LGPL); BSD-3-Clause, of the entry point linked into the program. Then the
# attribution file (name, version, licence,
# copyright) and licence files of each third-party library compiled into
# Qt Core, Qt GUI, Qt Widgets and the two plugins with the options above,
# as their config headers and symbols show: Widgets and the plugins have
# none of their own; libjpeg, libpsl, forkfd, pixman, Vulkan and the
# OpenGL ES headers are not built here. A change of the options may change
# this list, and packaging/windows/licenses.cmake, which says which library
# each is in.
qt_licenses=(
    LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt LICENSES/BSD-3-Clause.txt
    # Qt Core
    src/3rdparty/zlib/{qt_attribution.json,LICENSE}
    src/3rdparty/double-conversion/{qt_attribution.json,LICENSE}
    src/3rdparty/pcre2/{qt_attribution.json,LICENCE,LICENCE-SLJIT}
    src/3rdparty/tinycbor/{qt_attribution.json,LICENSE}
    src/3rdparty/easing/{qt_attribution.json,LICENSE}
    src/3rdparty/{md4,md5,sha1}/qt_attribution.json
    src/3rdparty/sha3/{qt_attribution.json,BRG_ENDIAN_LICENSE,CC0_LICENSE}
    src/3rdparty/rfc6234/{qt_attribution.json,LICENSE}
    src/3rdparty/blake2/{qt_attribution.json,COPYING}
    src/corelib/tools/{qt_attribution.json,LICENSE.siphash}
    src/corelib/text/{qt_attribution.json,UNICODE_LICENSE.txt}
    # Qt GUI
    src/3rdparty/harfbuzz-ng/{qt_attribution.json,COPYING}
    src/3rdparty/freetype/{qt_attribution.json,LICENSE.txt,BDF-LICENSE.txt,PCF-LICENSE.txt}
    src/3rdparty/libpng/{qt_attribution.json,LICENSE}
    src/3rdparty/md4c/{qt_attribution.json,LICENSE.md}
    src/3rdparty/icc/{qt_attribution.json,LICENSE.txt}
    src/gui/painting/{qt_attribution.json,QIMAGETRANSFORM_LICENSE.txt,XCONSORTIUM_LICENSE.txt}
    src/gui/text/{qt_attribution.json,AGLFN_LICENSE.txt}
    src/gui/opengl/{qt_attribution.json,KHRONOS_LICENSE.txt}
)

# Debian's sources: apt needs deb-src entries for its source mechanism.
ensure_deb_src() {
    if apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
        return
    fi
    echo "Adding Debian's source packages to apt's sources"
    . /etc/os-release
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
        "Suites: $VERSION_CODENAME" "Components: main" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $sudo tee /etc/apt/sources.list.d/zub-player-editor-deb-src.sources >/dev/null
    $sudo apt-get update -qq
}

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return
    ensure_deb_src
    local work="$cache/qt-build"
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    echo "Building Qt $qt_version for Windows into $qt_prefix (once; about 40 minutes on two cores)"
    (cd "$work" && apt-get source -qq --only-source "qt6-base=$qt_version" >/dev/null)
    local src
    src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >"$work/configure.log"
    cmake --build "$work/build" -j"$jobs" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
    touch "$qt_prefix/.complete"
    keep_qt_licenses "$work"
    rm -rf "$work"
}

# Copies the files of qt_licenses, with their paths, out of the source
# package's upstream tarball that apt fetched into the folder $1, into the
# Qt folder's licenses/, with the package's .dsc, which names the source
# package, its version and files; marks them complete apart from Qt itself.
keep_qt_licenses() {
    local licenses="$qt_prefix/licenses" tarball
    tarball="$(find "$1" -mindepth 1 -maxdepth 1 -name 'qt6-base_*.orig.tar.*' | head -n1)"
    rm -rf "$licenses"
    mkdir -p "$licenses"
    cp "$1"/qt6-base_*.dsc "$licenses/"
    # The tarball's one top folder, whatever its name, is left out; tar
    # fails on a file it does not hold.
    tar -xf "$tarball" -C "$licenses" --strip-components=1 \
        --wildcards --no-wildcards-match-slash "${qt_licenses[@]/#/*/}"
    touch "$licenses/.complete"
}

# A Qt built before its licence texts were kept: they come from the same
# source package, fetched again, without building anything.
fetch_qt_licenses() {
    [ -f "$qt_prefix/licenses/.complete" ] && return
    ensure_deb_src
    local work="$cache/qt-licenses"
    rm -rf "$work"
    mkdir -p "$work"
    echo "Keeping Qt's licence texts in $qt_prefix/licenses"
    (cd "$work" && apt-get source -qq --download-only --only-source "qt6-base=$qt_version" >/dev/null)
    keep_qt_licenses "$work"
    rm -rf "$work"
}

build_gtest() {
    [ -f "$gtest_prefix/.complete" ] && return
    local work="$cache/googletest-build"
    rm -rf "$work" "$gtest_prefix"
    cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
        -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work" -j"$jobs" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$gtest_prefix/.complete"
    rm -rf "$work"
}

# libcsv is one C file: built here as the DLL the programs load (it is under
# the LGPL, so it stays a library of its own beside them), with its header,
# import library, licence, the source package's copyright file (libcsv's
# copyright line) and its .dsc, which names the source and its version.
build_libcsv() {
    [ -f "$libcsv_prefix/.complete" ] && [ -f "$libcsv_prefix/licenses/copyright" ] && return
    ensure_deb_src
    local work="$cache/libcsv-build" src
    rm -rf "$work" "$libcsv_prefix"
    mkdir -p "$work" "$libcsv_prefix"/{bin,include,lib,licenses}
    (cd "$work" && apt-get source -qq --only-source "libcsv=$libcsv_version" >/dev/null)
    src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libcsv-*' | head -n1)"
    x86_64-w64-mingw32-gcc-posix -O2 -shared -I"$src" "$src/libcsv.c" \
        -o "$libcsv_prefix/bin/libcsv-3.dll" -Wl,--out-implib,"$libcsv_prefix/lib/libcsv.dll.a"
    cp "$src/csv.h" "$libcsv_prefix/include/"
    cp "$src/COPYING.LESSER" "$src/debian/copyright" "$libcsv_prefix/licenses/"
    cp "$work"/libcsv_*.dsc "$libcsv_prefix/licenses/"
    touch "$libcsv_prefix/.complete"
    rm -rf "$work"
}

# CLI11 is headers only, the same for every system: Debian's copy, with its
# licence, in a folder of its own (the build machine's /usr/include is no
# place for a Windows build to look).
copy_cli11() {
    [ -f "$cli11_prefix/.complete" ] && return
    rm -rf "$cli11_prefix"
    mkdir -p "$cli11_prefix/include" "$cli11_prefix/licenses"
    cp -r /usr/include/CLI "$cli11_prefix/include/"
    cp /usr/share/doc/libcli11-dev/copyright "$cli11_prefix/licenses/"
    touch "$cli11_prefix/.complete"
}

mkdir -p "$cache"
build_qt >&2
fetch_qt_licenses >&2
build_gtest >&2
build_libcsv >&2
copy_cli11 >&2
echo "$qt_prefix;$gtest_prefix;$libcsv_prefix;$cli11_prefix"
