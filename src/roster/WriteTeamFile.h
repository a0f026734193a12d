// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Writing the roster's lines into a team file.

#include "LineStore.h"

#include <string>

namespace zub {

// Writes every line followed by CR LF; an empty roster gives an empty file.
// The new content goes to a temporary file beside the target and replaces the
// old file only once every byte is written and flushed, so an existing file
// keeps its content on any failure. The replaced file keeps its permission
// bits, its group and, where allowed, its owner (a user saving another user's
// file becomes its owner); a symlink stays a symlink and its target is
// written. Throws EFCreateError(fileName) when the file cannot be created or
// replaced: also when the name is something other than a regular file (a
// folder, a named pipe, a device), which is never opened, and when the group
// cannot be kept. EWriteError() when not every byte could be written.
void writeTeamFile(const std::string& fileName, const LineStore& lines);

} // namespace zub
