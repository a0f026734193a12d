// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading a team file into the roster's lines.

#include "LineStore.h"

#include <string>

namespace zub {

// Reads the file and cuts it into lines as splitTeamText does. Throws
// EFOpenError(fileName) when it cannot be opened or read (missing, a folder,
// no read permission) and when it is not a regular file (a named pipe, a
// terminal or another device, a socket), which could keep the read waiting
// for good; nothing is read from those. Nothing is returned on failure, so a
// caller that replaces its roster only with the result keeps the old roster.
LineStore readTeamFile(const std::string& fileName);

} // namespace zub
