# SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
# SPDX-License-Identifier: MIT
# The target windows-packages: installs the Windows build into a folder of its
# own, FOLDER_NAME under WORK_DIR, and makes of that folder the installer
# (INSTALLER, with makensis from INSTALLER_SCRIPT) and the portable zip
# (PORTABLE_ZIP), whose one folder it is. The installer's lists of what to
# write and what to remove are made from the folder, so that the two packages
# always hold the same files.
#
# Set by the target: BUILD_DIR, WORK_DIR, FOLDER_NAME, MAKENSIS, ZIP,
# INSTALLER_SCRIPT, INSTALLER, PORTABLE_ZIP.

cmake_policy(VERSION 3.25)

foreach(tool MAKENSIS ZIP)
    if(NOT ${tool} OR ${tool} MATCHES "-NOTFOUND$")
        string(TOLOWER ${tool} program)
        message(FATAL_ERROR "windows-packages needs ${program} on this machine "
                            "(Debian: apt install nsis zip); or name it with -DZUB_${tool}=")
    endif()
endforeach()

set(folder ${WORK_DIR}/${FOLDER_NAME})
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${folder}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The installer writes each file in its place and the uninstaller removes
# each one, then each folder, deepest first, once it is empty.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(install_lines)
set(remove_lines)
set(folders)
set(current_folder "")
foreach(file ${files})
    get_filename_component(subfolder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_subfolder "${subfolder}")
    if(NOT subfolder STREQUAL current_folder OR NOT install_lines)
        set(current_folder "${subfolder}")
        if(subfolder)
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_subfolder}\"\n")
            list(APPEND folders "${windows_subfolder}")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        endif()
    endif()
    string(APPEND install_lines "File \"${folder}/${file}\"\n")
    string(APPEND remove_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(subfolder ${folders})
    string(APPEND remove_lines "RMDir \"$INSTDIR\\${subfolder}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/install-files.nsh "${install_lines}")
file(WRITE ${WORK_DIR}/remove-files.nsh "${remove_lines}")

file(REMOVE ${INSTALLER} ${PORTABLE_ZIP})
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
                        -DINSTALL_FILES=${WORK_DIR}/install-files.nsh
                        -DREMOVE_FILES=${WORK_DIR}/remove-files.nsh
                        -DOUTPUT_FILE=${INSTALLER}
                        ${INSTALLER_SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)
# Without the host's file attributes and owners (-X), which mean nothing on
# Windows.
execute_process(COMMAND ${ZIP} -q -r -X -9 ${PORTABLE_ZIP} ${FOLDER_NAME}
                WORKING_DIRECTORY ${WORK_DIR} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Made ${INSTALLER}")
message(STATUS "Made ${PORTABLE_ZIP}")
