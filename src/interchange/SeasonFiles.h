// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Statistics tables read from their files into a season build, and the one
// call the editor's Load makes for a spreadsheet file: a team's own table,
// or a statistics table of one team built into a roster.

#include "LineStore.h"
#include "SeasonBuilder.h"

#include <string>
#include <string_view>
#include <vector>

namespace zub {

// Streams each table through a builder, the people table (when named) first
// so that its names serve every row. Throws EFOpenError for a file that
// cannot be read, CsvError for one that is not CSV, and Error naming the
// file for a table that gives neither batters, pitchers nor people.
SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options);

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
