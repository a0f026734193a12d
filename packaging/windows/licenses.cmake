# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# The licence texts of what the Windows folder ships besides the editor's own
# code (LICENSE.txt): Qt, the third-party code compiled into the Qt libraries
# and plugins there, libcsv, CLI11 (compiled into zub-team) and the
# compiler's runtime. One text per component in licenses/ beside the
# program, with Windows's line ends, and a README.txt there that says which
# file of the folder holds which component, under which licence, and where
# the source of each is.
#
# Qt's texts come from Qt's folder, licenses/, where scripts/windows/deps.sh
# keeps them with their paths in Qt's source, beside the source package's
# .dsc; libcsv's and CLI11's from the licenses/ folders deps.sh keeps
# beside their builds; the runtime's are the copyright files of the Debian
# packages that installed the compiler's runtime libraries. Without them the
# folder would ship libraries without their notices: the install fails then,
# not the build.
#
# Included by CMakeLists.txt beside it, with `out` and `csv_prefix` (the
# folder of libcsv's bin/ and lib/) set. Sets zub_license_files (the texts
# to install into licenses/) and zub_noticed_libraries (the libraries, in
# lower case, whose notices they are; deploy-libraries.cmake refuses to ship
# any other).

set(licenses_out ${out}/licenses)
file(REMOVE_RECURSE ${licenses_out})
set(zub_license_files)
set(zub_noticed_libraries)
set(missing)
# The README's lines, by the file of the folder they are about: `shipped`
# lists those files in order, `readme_<a file's C identifier>` has its lines.
set(shipped)

include(${CMAKE_CURRENT_LIST_DIR}/license-text.cmake)

readme_line("${ZUB_PROGRAM}.exe" "${ZUB_NAME}" "MIT" "..\\LICENSE.txt")
readme_line("${ZUB_TEAM_PROGRAM}.exe" "${ZUB_NAME}, zub-team" "MIT" "..\\LICENSE.txt")

# ---------------------------------------------------------------------------
# Qt

set(qt_licenses ${QT6_INSTALL_PREFIX}/licenses)
# Qt's libraries and plugins in the folder, as the README names them, and
# the modules they are.
set(qt_libraries Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms\\qwindows.dll
                 styles\\qwindowsvistastyle.dll)
set(qt_modules "Qt Core" "Qt GUI" "Qt Widgets" "the Windows platform plugin" "the Windows style")
list(JOIN qt_libraries ", " qt_library_list)
file(GLOB qt_dsc ${qt_licenses}/*.dsc)
if(NOT EXISTS ${qt_licenses}/.complete OR NOT qt_dsc)
    list(APPEND missing "Qt's licence texts, which scripts/windows/deps.sh keeps in ${qt_licenses}")
else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qt_licenses}/.complete)
    file(STRINGS ${qt_dsc} qt_source REGEX "^Source: " LIMIT_COUNT 1)
    file(STRINGS ${qt_dsc} qt_source_version REGEX "^Version: " LIMIT_COUNT 1)
    string(REGEX REPLACE "^Source: " "" qt_source "${qt_source}")
    string(REGEX REPLACE "^Version: " "" qt_source_version "${qt_source_version}")
    set(qt_name "Qt ${Qt6Core_VERSION}")
    set(qt_from "Debian's source package ${qt_source}, version ${qt_source_version}")

    # Qt's own code: the LGPL-3.0, and the GPL-3.0 it builds on. The entry
    # point that Qt links into the program is Qt's too, under BSD-3-Clause,
    # whose text has only a template line for the copyright: the one of
    # src/entrypoint/qtentrypoint_win.cpp in Qt's source takes its place.
    heading("${qt_name}"
        "${qt_library_list} are ${qt_name}, built from ${qt_from}. Copyright (C) The \
Qt Company Ltd. and other contributors.\n\n\
Qt is offered under the GNU Lesser General Public License version 3 \
(LGPL-3.0-only), the GNU General Public License version 2 or 3, or a commercial \
licence. These libraries are shipped under the LGPL-3.0, whose text follows, with \
the text of the GNU GPL version 3 that the LGPL-3.0 builds on. The third-party code \
compiled into them is under licences of its own: see README.txt.\n\n\
${ZUB_PROGRAM}.exe holds Qt's entry point (WinMain, from \
src/entrypoint/qtentrypoint_win.cpp of Qt's source), under the BSD-3-Clause \
licence, whose text is the last below."
        text)
    quoted_text("GNU Lesser General Public License version 3 (LICENSES/LGPL-3.0-only.txt)"
                ${qt_licenses}/LICENSES/LGPL-3.0-only.txt part)
    string(APPEND text "${part}")
    quoted_text("GNU General Public License version 3 (LICENSES/GPL-3.0-only.txt)"
                ${qt_licenses}/LICENSES/GPL-3.0-only.txt part)
    string(APPEND text "${part}")
    quoted_text("BSD-3-Clause, of Qt's entry point (LICENSES/BSD-3-Clause.txt)"
                ${qt_licenses}/LICENSES/BSD-3-Clause.txt part)
    string(REGEX REPLACE "Copyright \\(c\\) <year> <owner>\\.?\n"
                         "Copyright (C) 2019 The Qt Company Ltd.\n" part "${part}")
    string(APPEND text "${part}")
    write_license(Qt.txt "${text}")
    readme_line("${ZUB_PROGRAM}.exe" "Qt's entry point" "BSD-3-Clause" Qt.txt)
    foreach(library module IN ZIP_LISTS qt_libraries qt_modules)
        readme_line("${library}" "${qt_name}, ${module}" "LGPL-3.0-only" Qt.txt)
        string(REGEX REPLACE ".*\\\\" "" name "${library}")
        string(TOLOWER "${name}" name)
        list(APPEND zub_noticed_libraries ${name})
    endforeach()
endif()

# One entry of an attribution file of Qt's source (`folder` in it, the
# entry `id`): its name, version, licence and copyright, then its licence
# files, but those named in the list `seen_var`, which it adds to.
# `out_licence` is its licence's SPDX expression, or the licence's name
# where it has none.
function(qt_attribution folder id seen_var out_text out_licence)
    set(seen ${${seen_var}})
    file(READ ${qt_licenses}/${folder}/qt_attribution.json json)
    # One entry, or a list of them: `at` is then the entry's index.
    string(JSON type TYPE "${json}")
    set(at)
    set(found OFF)
    if(type STREQUAL "OBJECT")
        string(JSON entry_id GET "${json}" Id)
        if(entry_id STREQUAL id)
            set(found ON)
        endif()
    else()
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON entry_id GET "${json}" ${index} Id)
            if(entry_id STREQUAL id)
                set(at ${index})
                set(found ON)
            endif()
        endforeach()
    endif()
    if(NOT found)
        message(FATAL_ERROR "${folder}/qt_attribution.json in ${qt_licenses} has no entry ${id}")
    endif()
    foreach(key Name Version LicenseId License Copyright LicenseFile LicenseFiles)
        string(JSON ${key} ERROR_VARIABLE absent GET "${json}" ${at} ${key})
        if(absent)
            set(${key} "")
        endif()
    endforeach()
    set(licence "${LicenseId}")
    if(NOT licence)
        set(licence "${License}")
    endif()
    string(REPLACE " or " " OR " licence "${licence}")
    string(REPLACE " and " " AND " licence "${licence}")
    set(text "${Name}\n")
    if(Version)
        string(APPEND text "Version: ${Version}\n")
    endif()
    string(APPEND text "Licence: ${licence}\n")
    if(Copyright)
        string(APPEND text "${Copyright}\n")
    endif()
    set(files)
    if(LicenseFile)
        set(files "${LicenseFile}")
    elseif(LicenseFiles)
        string(JSON count LENGTH "${LicenseFiles}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON file GET "${LicenseFiles}" ${index})
            list(APPEND files "${file}")
        endforeach()
    endif()
    foreach(file IN LISTS files)
        cmake_path(SET path NORMALIZE "${folder}/${file}")
        if(path IN_LIST seen)
            string(APPEND text "Its licence text is ${path}, above.\n")
        else()
            quoted_text("${path}" ${qt_licenses}/${path} part)
            string(APPEND text "${part}")
            list(APPEND seen "${path}")
        endif()
    endforeach()
    set(${seen_var} ${seen} PARENT_SCOPE)
    set(${out_text} "${text}" PARENT_SCOPE)
    set(${out_licence} "${licence}" PARENT_SCOPE)
endfunction()

# licenses/<name>.txt: the third-party code compiled into `library`, one of
# Qt's, that the entries "folder:id" of Qt's attribution files describe.
# NOTE, when given, is a paragraph for the text's start.
function(qt_third_party name library)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "NOTE" "")
    set(about "In ${library}, compiled in from the source of ${qt_name}.")
    if(arg_NOTE)
        string(APPEND about "\n\n${arg_NOTE}")
    endif()
    heading("${name}" "${about}" text)
    set(seen)
    set(licences)
    foreach(entry IN LISTS arg_UNPARSED_ARGUMENTS)
        string(REPLACE ":" ";" entry "${entry}")
        list(GET entry 0 folder)
        list(GET entry 1 id)
        qt_attribution(${folder} ${id} seen part licence)
        string(APPEND text "\n${part}")
        string(TOUPPER "${licence}" key)
        list(TRANSFORM licences TOUPPER OUTPUT_VARIABLE keys)
        if(NOT key IN_LIST keys)
            list(APPEND licences "${licence}")
        endif()
    endforeach()
    write_license("${name}.txt" "${text}")
    list(JOIN licences "; " licences)
    readme_line("${library}" "${name}" "${licences}" "${name}.txt")
    set(zub_license_files ${zub_license_files} PARENT_SCOPE)
    set(shipped ${shipped} PARENT_SCOPE)
    string(MAKE_C_IDENTIFIER "${library}" id)
    set(readme_${id} "${readme_${id}}" PARENT_SCOPE)
endfunction()

# What scripts/windows/deps.sh keeps of Qt's source (qt_licenses there): the
# third-party code in Qt Core and Qt GUI; Qt Widgets and the two plugins have
# none.
if(NOT missing)
    qt_third_party(zlib Qt6Core.dll src/3rdparty/zlib:zlib)
    qt_third_party(double-conversion Qt6Core.dll src/3rdparty/double-conversion:doubleconversion)
    qt_third_party(PCRE2 Qt6Core.dll src/3rdparty/pcre2:pcre2 src/3rdparty/pcre2:pcre2-sljit)
    qt_third_party(TinyCBOR Qt6Core.dll src/3rdparty/tinycbor:tinycbor)
    qt_third_party("Easing equations" Qt6Core.dll src/3rdparty/easing:easing)
    qt_third_party("Hash functions" Qt6Core.dll
                   src/3rdparty/md4:md4 src/3rdparty/md5:md5 src/3rdparty/sha1:sha1
                   src/3rdparty/sha3:sha3_endian src/3rdparty/sha3:sha3_keccak
                   src/3rdparty/rfc6234:rfc6234 src/3rdparty/blake2:blake2
                   src/corelib/tools:siphash)
    qt_third_party("Unicode data" Qt6Core.dll
                   src/corelib/text:unicode-character-database src/corelib/text:unicode-cldr)
    qt_third_party(HarfBuzz Qt6Gui.dll src/3rdparty/harfbuzz-ng:harfbuzz-ng)
    # The FreeType License asks for this credit in the documentation, with
    # the year of the FreeType version used: the last its copyright names.
    file(READ ${qt_licenses}/src/3rdparty/freetype/qt_attribution.json json)
    string(REGEX MATCHALL "(19|20)[0-9][0-9]" years "${json}")
    list(SORT years COMPARE NATURAL ORDER DESCENDING)
    list(GET years 0 year)
    set(freetype_credit "FreeType is used under the FreeType License (FTL). Portions of this \
software are copyright (C) ${year} The FreeType Project (www.freetype.org). All rights \
reserved.")
    qt_third_party(FreeType Qt6Gui.dll
                   src/3rdparty/freetype:freetype src/3rdparty/freetype:freetype-bdf
                   src/3rdparty/freetype:freetype-pcf src/gui/painting:grayraster
                   NOTE "${freetype_credit}")
    qt_third_party(libpng Qt6Gui.dll src/3rdparty/libpng:libpng)
    qt_third_party(MD4C Qt6Gui.dll src/3rdparty/md4c:md4c)
    qt_third_party("sRGB colour profile" Qt6Gui.dll src/3rdparty/icc:icc-sRGB-color-profile)
    qt_third_party("Adobe Glyph List" Qt6Gui.dll src/gui/text:aglfn)
    qt_third_party("Smooth scaling (Imlib2)" Qt6Gui.dll src/gui/painting:smooth-scaling-algorithm)
    qt_third_party("X Consortium region code" Qt6Gui.dll src/gui/painting:xserverhelper)
    qt_third_party("OpenGL headers" Qt6Gui.dll src/gui/opengl:opengl-headers)
endif()

# ---------------------------------------------------------------------------
# libcsv, a DLL of its own beside the programs, and CLI11, whose headers are
# compiled into zub-team: scripts/windows/deps.sh keeps their texts in
# licenses/ of their folders, the one of libcsv's library and the one of
# CLI11's headers, beside the Debian files that name their sources.

set(csv_licenses ${csv_prefix}/licenses)
file(GLOB csv_dll LIST_DIRECTORIES false ${csv_prefix}/bin/libcsv*.dll)
file(GLOB csv_dsc ${csv_licenses}/libcsv_*.dsc)
if(NOT csv_dll OR NOT csv_dsc OR NOT EXISTS ${csv_licenses}/COPYING.LESSER OR
   NOT EXISTS ${csv_licenses}/copyright)
    list(APPEND missing "libcsv's DLL and licence texts, which scripts/windows/deps.sh keeps \
in ${csv_prefix}")
else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${csv_dsc})
    get_filename_component(csv_dll_name "${csv_dll}" NAME)
    file(STRINGS ${csv_dsc} csv_source_version REGEX "^Version: " LIMIT_COUNT 1)
    string(REGEX REPLACE "^Version: " "" csv_source_version "${csv_source_version}")
    # The upstream version, without Debian's repacking (+dfsg) and revision.
    string(REGEX REPLACE "[+~-].*" "" csv_version "${csv_source_version}")
    # The copyright of libcsv's own files: the first of Debian's copyright
    # file, whose later ones are of Debian's packaging.
    file(STRINGS ${csv_licenses}/copyright csv_copyright REGEX "^Copyright: " LIMIT_COUNT 1)
    string(REGEX REPLACE "^Copyright: " "Copyright (C) " csv_copyright "${csv_copyright}")
    set(csv_name "libcsv ${csv_version}")
    set(csv_from "Debian's source package libcsv, version ${csv_source_version}")
    heading("${csv_name}"
        "${csv_dll_name} is ${csv_name}, the CSV reader and writer, built as a library of its \
own from ${csv_from} (its one source file, libcsv.c, compiled with MinGW-w64 by \
scripts/windows/deps.sh of the source of ${ZUB_NAME}). ${csv_copyright}.\n\n\
libcsv is under the GNU Lesser General Public License version 2.1 or (at your option) any \
later version (LGPL-2.1-or-later), whose text follows."
        text)
    quoted_text("GNU Lesser General Public License version 2.1 (COPYING.LESSER)"
                ${csv_licenses}/COPYING.LESSER part)
    string(APPEND text "${part}")
    write_license(libcsv.txt "${text}")
    readme_line("${csv_dll_name}" "${csv_name}" "LGPL-2.1-or-later" libcsv.txt)
    string(TOLOWER "${csv_dll_name}" name)
    list(APPEND zub_noticed_libraries ${name})
endif()

cmake_path(GET ZUB_CLI11_INCLUDE_DIR PARENT_PATH cli11_prefix)
set(cli11_copyright ${cli11_prefix}/licenses/copyright)
if(NOT EXISTS ${cli11_copyright} OR NOT EXISTS ${ZUB_CLI11_INCLUDE_DIR}/CLI/Version.hpp)
    list(APPEND missing "CLI11's licence text, which scripts/windows/deps.sh keeps in \
${cli11_prefix}/licenses")
else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cli11_copyright})
    file(STRINGS ${ZUB_CLI11_INCLUDE_DIR}/CLI/Version.hpp cli11_version
         REGEX "define CLI11_VERSION " LIMIT_COUNT 1)
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" cli11_version "${cli11_version}")
    file(STRINGS ${cli11_copyright} cli11_source REGEX "^Source: " LIMIT_COUNT 1)
    string(REGEX REPLACE "^Source: " "" cli11_source "${cli11_source}")
    set(cli11_name "CLI11 ${cli11_version}")
    heading("${cli11_name}"
        "${ZUB_TEAM_PROGRAM}.exe holds ${cli11_name}, the command line parser, compiled in from \
its headers as Debian's package libcli11-dev gives them (upstream: ${cli11_source}). It is \
under the BSD-3-Clause licence: Debian's copyright file for it follows, with its copyright \
and the licence's text."
        text)
    quoted_text("Debian's copyright file of libcli11-dev" ${cli11_copyright} part)
    string(APPEND text "${part}")
    write_license(CLI11.txt "${text}")
    readme_line("${ZUB_TEAM_PROGRAM}.exe" "${cli11_name}" "BSD-3-Clause" CLI11.txt)
endif()

# ---------------------------------------------------------------------------
# The compiler's runtime: the libraries deploy-libraries.cmake takes from the
# compiler's folders, each with the copyright file of the Debian package that
# installed it.

set(common_licenses /usr/share/common-licenses)
find_program(ZUB_DPKG_QUERY dpkg-query)
# licenses/<name>.txt for `libraries`, all of one Debian package: `about`
# says what they are; then the package's copyright file, and at the end the
# texts of Debian's common licences named after the arguments, of those the
# copyright file names by their place on Debian (`extra` says which, and
# why). Sets `source_var` to where their source is.
function(runtime_notice name libraries source_var about extra)
    set(package)
    foreach(library IN LISTS libraries)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(path "${path}" REALPATH)
        set(found)
        if(ZUB_DPKG_QUERY AND IS_ABSOLUTE "${path}" AND EXISTS "${path}")
            execute_process(COMMAND ${ZUB_DPKG_QUERY} -S ${path} OUTPUT_VARIABLE found
                            ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
            string(REGEX REPLACE "[:,].*" "" found "${found}")
        endif()
        if(NOT found)
            set(missing ${missing} "the Debian package that installed ${library}" PARENT_SCOPE)
            return()
        elseif(package AND NOT found STREQUAL package)
            message(FATAL_ERROR "${libraries} come from the packages ${package} and ${found}, "
                                "not one (packaging/windows/licenses.cmake)")
        endif()
        set(package ${found})
    endforeach()
    execute_process(COMMAND ${ZUB_DPKG_QUERY} -W
                            "-f=\${Version} \${source:Package} \${source:Version}" ${package}
                    OUTPUT_VARIABLE versions COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " ";" versions "${versions}")
    list(GET versions 0 version)
    list(GET versions 1 source)
    list(GET versions 2 source_version)
    set(copyright /usr/share/doc/${package}/copyright)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright})

    list(JOIN libraries " and " library_list)
    list(LENGTH libraries count)
    set(come come)
    if(count EQUAL 1)
        set(come comes)
    endif()
    heading("${name}"
        "${about}\n\n${library_list} ${come} from Debian's package ${package}, version \
${version}, made from Debian's source package ${source}, version ${source_version}. \
The package's copyright file follows as Debian gives it. ${extra}"
        text)
    quoted_text("${copyright}" ${copyright} part)
    string(APPEND text "${part}")
    foreach(licence IN LISTS ARGN)
        quoted_text("${common_licenses}/${licence}" ${common_licenses}/${licence} part)
        string(APPEND text "${part}")
    endforeach()
    write_license("${name}.txt" "${text}")
    set(zub_license_files ${zub_license_files} PARENT_SCOPE)
    string(TOLOWER "${libraries}" lower)
    set(zub_noticed_libraries ${zub_noticed_libraries} ${lower} PARENT_SCOPE)
    set(${source_var} "Debian's source package ${source}, version ${source_version}" PARENT_SCOPE)
endfunction()

string(REGEX MATCH "^[0-9]+" gcc_major "${CMAKE_CXX_COMPILER_VERSION}")
runtime_notice("GCC runtime" "libstdc++-6.dll;libgcc_s_seh-1.dll" gcc_source
    "libstdc++-6.dll and libgcc_s_seh-1.dll are the C++ library and the support library of \
GCC ${gcc_major}, the MinGW-w64 compiler the editor and Qt are built with; \
a few routines of GCC's support library are also linked into every program and library of \
the folder. They are under the GNU General Public License version 3 or later with the GCC \
Runtime Library Exception 3.1, which lets programs compiled with GCC use them under terms of \
their own choice."
    "Of the licence texts it names by their place on a Debian system (${common_licenses}), \
the GNU GPL version 3, the runtime's, is at the end of this file; the others are of other \
parts of GCC."
    GPL-3)
runtime_notice("MinGW-w64 runtime" "libwinpthread-1.dll" mingw_source
    "libwinpthread-1.dll is MinGW-w64's POSIX threads library (winpthreads), under the MIT \
(expat) licence, with parts under BSD licences. MinGW-w64's start-up code and parts of its \
C runtime (mingw-w64-crt) are also linked into every program and library of the folder, \
under the licences the copyright file below gives for them."
    "The GPL and LGPL texts it names by their place on a Debian system (${common_licenses}) \
are of MinGW-w64's headers, tools and tests, not of code in this folder.")
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll)
    readme_line(${library} "GCC runtime" "GPL-3.0-or-later WITH GCC-exception-3.1"
                "GCC runtime.txt")
endforeach()
readme_line(libwinpthread-1.dll "MinGW-w64 winpthreads" "MIT AND BSD-3-Clause"
            "MinGW-w64 runtime.txt")

# ---------------------------------------------------------------------------
# The README, with what of the folder is under which licence, and where the
# source of each is.

if(NOT missing)
    set(files)
    foreach(shipped_file IN LISTS shipped)
        string(MAKE_C_IDENTIFIER "${shipped_file}" id)
        string(APPEND files "${shipped_file}\n${readme_${id}}\n")
    endforeach()
    string(TOUPPER "Where the source is" source_title)
    heading("Licences of the files in this folder"
        "${ZUB_NAME} is free software under the MIT licence: see LICENSE.txt in the \
folder above. It runs on the Qt libraries, libcsv and the compiler's runtime libraries \
beside it, and ${ZUB_TEAM_PROGRAM}.exe holds CLI11: these are under licences of their own. \
Below, each of those files of the folder, what it holds, under which licence, and the text in this folder (licenses) that gives \
the licence, with its copyright and notices.\n\n\
${files}\
Every program and library here also holds start-up code and small parts of the runtime \
of MinGW-w64 (MinGW-w64${unbroken}runtime.txt) and of GCC (GCC${unbroken}runtime.txt).\n\n\
${freetype_credit}\n\n\n\
${source_title}\n\n\
${qt_name}, the Qt libraries and plugins and the third-party code in them: ${qt_from}, \
which Debian keeps in its archive (on Debian 12: apt-get source \
${qt_source}=${qt_source_version}; Debian's snapshot archive keeps every version). It is \
built unchanged, with the options in scripts/windows/deps.sh of the source of \
${ZUB_NAME}, which is at ${ZUB_HOMEPAGE}.\n\n\
The LGPL-3.0 lets you use your own build of Qt instead: build Qt ${Qt6Core_VERSION}, \
from that source or changed as you like, for 64-bit Windows with MinGW-w64's GCC \
${gcc_major} (POSIX threads), and put your ${qt_library_list} in the place of these.\n\n\
${csv_name} (${csv_dll_name}): ${csv_from} (on Debian 12: apt-get source \
libcsv=${csv_source_version}). The LGPL-2.1 lets you use your own build of it instead: \
build libcsv.c, from that source or changed as you like, as a DLL for 64-bit Windows \
named ${csv_dll_name}, and put it in the place of this one.\n\n\
${cli11_name} (in ${ZUB_TEAM_PROGRAM}.exe): ${cli11_source}, as Debian's package \
libcli11-dev gives it.\n\n\
GCC runtime (libstdc++-6.dll, libgcc_s_seh-1.dll): ${gcc_source}, which builds the GCC \
source of Debian's package gcc-${gcc_major}-source.\n\n\
MinGW-w64 runtime (libwinpthread-1.dll): ${mingw_source}."
        text)
    write_license(README.txt "${text}")
endif()

if(missing)
    list(JOIN missing "; " missing)
    install(CODE "message(FATAL_ERROR \"The folder would ship libraries without their \
licence texts: missing ${missing} (packaging/windows/licenses.cmake)\")")
endif()
