# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# render-icon, which draws the icon's PNG files and the Windows icon file at
# build time, so it is built for the machine that builds.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_library(zub_ico_file STATIC ${CMAKE_CURRENT_LIST_DIR}/IcoFile.cpp)
target_include_directories(zub_ico_file PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zub_ico_file PUBLIC Qt6::Gui)
add_executable(render-icon ${CMAKE_CURRENT_LIST_DIR}/render-icon.cpp)
target_link_libraries(render-icon PRIVATE zub_ico_file Qt6::Svg)
