# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# How licenses.cmake writes the texts of licenses/ and its README: plain
# text for a plain text editor, with Windows's line ends. Included by
# licenses.cmake, whose licenses_out, shipped and readme_* these fill.

# Writes `text` as licenses/<name>, with CR LF line ends and a final one.
function(write_license name text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}\n")
    file(WRITE ${licenses_out}/${name} "${text}")
    set(zub_license_files ${zub_license_files} ${licenses_out}/${name} PARENT_SCOPE)
endfunction()

# `text` with each line longer than 72 characters broken at spaces, as
# LICENSE.txt and the manual are for a plain text editor; the lines a break
# makes are indented as the line was, 4 more if it was indented. A space
# given as `unbroken` (set below) is never broken at.
string(ASCII 30 unbroken)
function(wrap text out_var)
    # Each line of the text, then each word of a line, is a list item: the
    # text's own semicolons are kept out of the way meanwhile.
    string(ASCII 31 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(wrapped)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^ +" indent "${line}")
        set(hanging "${indent}")
        if(indent)
            string(APPEND hanging "    ")
        endif()
        string(STRIP "${line}" line)
        string(REPLACE " " ";" words "${line}")
        set(current "${indent}")
        set(empty ON)
        foreach(word IN LISTS words)
            string(LENGTH "${current} ${word}" length)
            if(empty)
                string(APPEND current "${word}")
                set(empty OFF)
            elseif(length GREATER 72)
                list(APPEND wrapped "${current}")
                set(current "${hanging}${word}")
            else()
                string(APPEND current " ${word}")
            endif()
        endforeach()
        list(APPEND wrapped "${current}")
    endforeach()
    list(JOIN wrapped "\n" text)
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${unbroken}" " " text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Adds to the README, under the file of the folder `shipped_file` (its path
# there, with backslashes), the line for `title` under `licence`, in `text`,
# whose name stays on one line.
function(readme_line shipped_file title licence text)
    string(REPLACE " " "${unbroken}" text "${text}")
    string(MAKE_C_IDENTIFIER "${shipped_file}" id)
    if(NOT shipped_file IN_LIST shipped)
        set(shipped ${shipped} "${shipped_file}" PARENT_SCOPE)
    endif()
    set(readme_${id} "${readme_${id}}    ${title}: ${licence} (${text})\n" PARENT_SCOPE)
endfunction()

# The start of a text: the title, underlined, and the paragraphs that follow
# it, wrapped.
function(heading title paragraphs out_var)
    string(LENGTH "${title}" length)
    string(REPEAT "=" ${length} rule)
    wrap("${paragraphs}" paragraphs)
    set(${out_var} "${title}\n${rule}\n\n${paragraphs}\n" PARENT_SCOPE)
endfunction()

# A licence text as the component's file quotes it, after a line naming
# where it comes from; without the byte order mark some begin with, which
# would stand in the middle of the file.
function(quoted_text label path out_var)
    file(READ ${path} content)
    string(SUBSTRING "${content}" 0 3 start)
    string(HEX "${start}" start)
    if(start STREQUAL "efbbbf")
        string(SUBSTRING "${content}" 3 -1 content)
    endif()
    set(${out_var} "\n---- ${label} ----\n\n${content}\n" PARENT_SCOPE)
endfunction()
