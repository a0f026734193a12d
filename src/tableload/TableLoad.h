// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The one call the editor's Load makes for a spreadsheet file: a team's own
// table, or a statistics table of one team built into a roster.

#include "LineStore.h"

#include <string>
#include <string_view>

namespace zub {

// Whether a file name names a spreadsheet (it ends in ".csv", in any letter
// case) rather than a team file.
bool namesTable(std::string_view fileName);

// The roster a spreadsheet file gives. A team's table (its header row is
// the team columns) is read back line for line; any other table is taken as
// the statistics of one team and built as `zub-team build` builds it. Throws
// what the reads throw, and Error with the build's first error when the
// table gives no roster (tables of many teams or years among them).
LineStore rosterFromTableFile(const std::string& fileName);

} // namespace zub
