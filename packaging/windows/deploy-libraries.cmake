# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Run by `cmake --install` of the Windows build, once the programs, the Qt
# plugins and the texts are in the folder: copies in every library they need
# that Windows does not have, then strips every program and library there.
# Each library another imports is looked for in ZUB_DEPLOY_SEARCH (the
# folders of Qt's libraries and of libcsv's), then where the compiler finds
# its own (its runtime); one found nowhere stops the install, as does a
# library in the folder that nothing imports, or one whose licence texts are
# not in licenses/ (ZUB_DEPLOY_NOTICED names those that are, in lower case).
# What Windows has is the list below, of the names the programs, Qt and the
# runtime import; a new name there must be checked to be a library of every
# Windows 10 and 11 before it is added.
#
# Set by the install rule: ZUB_DEPLOY_FOLDER, ZUB_DEPLOY_SEARCH,
# ZUB_DEPLOY_NOTICED, ZUB_DEPLOY_COMPILER, ZUB_DEPLOY_OBJDUMP,
# ZUB_DEPLOY_STRIP.

cmake_policy(VERSION 3.25)

set(windows_libraries
    advapi32.dll
    authz.dll
    comdlg32.dll
    d3d11.dll
    d3d9.dll
    dwmapi.dll
    dxgi.dll
    gdi32.dll
    imm32.dll
    kernel32.dll
    mpr.dll
    msvcrt.dll
    netapi32.dll
    ole32.dll
    oleaut32.dll
    shcore.dll
    shell32.dll
    shlwapi.dll
    user32.dll
    userenv.dll
    uxtheme.dll
    version.dll
    winmm.dll
    ws2_32.dll
    wtsapi32.dll)

# The names of the libraries `file` imports, in lower case as Windows
# compares them.
function(imported_libraries file out_var)
    execute_process(COMMAND ${ZUB_DEPLOY_OBJDUMP} -p ${file}
                    OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ZUB_DEPLOY_OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
    set(names)
    foreach(line ${lines})
        string(REGEX REPLACE "^DLL Name: " "" name "${line}")
        string(TOLOWER "${name}" name)
        list(APPEND names ${name})
    endforeach()
    set(${out_var} ${names} PARENT_SCOPE)
endfunction()

# The library `name` as found to be copied in, or "" where it is nowhere.
function(library_source name out_var)
    foreach(folder ${ZUB_DEPLOY_SEARCH})
        file(GLOB found LIST_DIRECTORIES false ${folder}/*)
        foreach(candidate ${found})
            get_filename_component(candidate_name ${candidate} NAME)
            string(TOLOWER "${candidate_name}" candidate_name)
            if(candidate_name STREQUAL name)
                set(${out_var} ${candidate} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    execute_process(COMMAND ${ZUB_DEPLOY_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The compiler gives back the bare name of a library it does not know.
    if(IS_ABSOLUTE "${found}" AND EXISTS "${found}")
        get_filename_component(found "${found}" ABSOLUTE)
        set(${out_var} ${found} PARENT_SCOPE)
    else()
        set(${out_var} "" PARENT_SCOPE)
    endif()
endfunction()

# Every program and library in the folder, the plugins' subfolders included;
# the walk below adds to it.
file(GLOB_RECURSE pending LIST_DIRECTORIES false ${ZUB_DEPLOY_FOLDER}/*.exe
     ${ZUB_DEPLOY_FOLDER}/*.dll)
file(GLOB present LIST_DIRECTORIES false RELATIVE ${ZUB_DEPLOY_FOLDER} ${ZUB_DEPLOY_FOLDER}/*)
string(TOLOWER "${present}" present)
set(walked)
set(imported)
while(pending)
    list(POP_FRONT pending file)
    list(APPEND walked ${file})
    imported_libraries(${file} names)
    foreach(name ${names})
        list(APPEND imported ${name})
        if(name IN_LIST windows_libraries OR name MATCHES "^(api|ext)-ms-win-" OR
           name IN_LIST present)
            continue()
        endif()
        library_source(${name} source)
        if(NOT source)
            get_filename_component(importer ${file} NAME)
            message(FATAL_ERROR "${importer} imports ${name}, which is neither in the folders "
                                "searched (${ZUB_DEPLOY_SEARCH}) or the compiler's nor known "
                                "as part of Windows "
                                "(packaging/windows/deploy-libraries.cmake)")
        endif()
        get_filename_component(source_name ${source} NAME)
        message(STATUS "Installing: ${ZUB_DEPLOY_FOLDER}/${source_name}")
        file(COPY_FILE ${source} ${ZUB_DEPLOY_FOLDER}/${source_name})
        list(APPEND present ${name})
        list(APPEND pending ${ZUB_DEPLOY_FOLDER}/${source_name})
    endforeach()
endwhile()

# A library at the top that nothing imports would be shipped for nothing
# (plugins, in their subfolders, are loaded by Qt, not imported).
file(GLOB top LIST_DIRECTORIES false ${ZUB_DEPLOY_FOLDER}/*.dll)
foreach(library ${top})
    get_filename_component(name ${library} NAME)
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST imported)
        message(FATAL_ERROR "${library} is in the folder, but nothing there imports it")
    endif()
endforeach()

# Every library shipped, plugins too, with its licence texts: a new one
# needs its own, and those of the code compiled into it, in licenses.cmake.
file(GLOB_RECURSE libraries LIST_DIRECTORIES false ${ZUB_DEPLOY_FOLDER}/*.dll)
foreach(library ${libraries})
    get_filename_component(name ${library} NAME)
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST ZUB_DEPLOY_NOTICED)
        message(FATAL_ERROR "${library} has no licence texts in licenses/ "
                            "(packaging/windows/licenses.cmake)")
    endif()
endforeach()

foreach(file ${walked})
    execute_process(COMMAND ${ZUB_DEPLOY_STRIP} --strip-unneeded ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ZUB_DEPLOY_STRIP} cannot strip ${file}")
    endif()
endforeach()
