// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The team file named on the command line: every argument is part of it.

#include "TeamFileReadAhead.h"

#include <memory>
#include <string>
#include <vector>

namespace zub {

// The arguments after the program's own name, joined by single spaces; empty
// arguments add nothing, not even a space.
std::string joinParamFile(const std::vector<std::string>& arguments);

// Begins reading the team file the arguments name; none when they name none
// or name a spreadsheet (TableLoad.h), which is no team file.
std::unique_ptr<TeamFileReadAhead> readParamFileAhead(const std::vector<std::string>& arguments);

} // namespace zub
