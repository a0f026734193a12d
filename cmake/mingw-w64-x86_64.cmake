# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers. The
# -posix ones, so std::thread and std::mutex are there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUB_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUB_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUB_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUB_MINGW_PREFIX}-windres)

# Libraries and headers come from the MinGW root and from the folders named
# in CMAKE_PREFIX_PATH (Qt, GoogleTest, libcsv, CLI11); programs from the
# host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZUB_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows builds of Qt, libcsv and the test libraries live outside the
# MinGW root (scripts/windows.sh keeps them in a cache folder); they are
# roots too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUB_WINDOWS_DEPS)
if(ZUB_WINDOWS_DEPS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ZUB_WINDOWS_DEPS})
endif()
