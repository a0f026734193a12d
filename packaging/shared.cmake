# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# What the Linux and the Windows packaging both say of the program: its name,
# the licence holder, and which drawing gives the icon at each size.

set(ZUB_NAME "ZUB Player Editor")
set(ZUB_SUMMARY "Edit the teams of the ZUB baseball game")

# The licence holder and text come from LICENSE: ZUB_COPYRIGHT ("YEAR
# HOLDER"), ZUB_DEVELOPER (the holder) and ZUB_LICENSE_BODY (the text below
# the copyright line).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT license MATCHES "Copyright \\(c\\) ([0-9]+) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\" before the licence text")
endif()
set(ZUB_COPYRIGHT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(ZUB_DEVELOPER "${CMAKE_MATCH_2}")
set(ZUB_LICENSE_BODY "${CMAKE_MATCH_3}")

# The icon's sizes, each from its own drawing: the small ones are drawn pixel
# by pixel, 32 being the window's own icon; the larger ones are the scalable
# drawing rendered at their size.
set(ZUB_ICON_SIZES 16 24 32 48 64 128 256)
set(ZUB_ICONS_DIR ${PROJECT_SOURCE_DIR}/resources/icons)
function(zub_icon_source size out_var)
    if(size EQUAL 16 OR size EQUAL 24)
        set(${out_var} ${ZUB_ICONS_DIR}/pencil-${size}.xpm PARENT_SCOPE)
    elseif(size EQUAL 32)
        set(${out_var} ${ZUB_ICONS_DIR}/pencil.xpm PARENT_SCOPE)
    else()
        set(${out_var} ${ZUB_ICONS_DIR}/pencil.svg PARENT_SCOPE)
    endif()
endfunction()
