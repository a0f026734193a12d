// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Statistics tables read from their files into a season build.

#include "SeasonBuilder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zub {

// Streams each table through a builder, the people table (when named) first
// so that its names serve every row. Throws EFOpenError for a file that
// cannot be read, CsvError for one that is not CSV, and FindingError naming
// the file for a table that gives neither batters, pitchers nor people.
SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options);

// One row of table `fileName` as the CSV reader gives it, row 1 its header,
// for a caller that reads the table itself; endTable() after the last.
// Throws as readSeasonTables does for a header it refuses.
void addSeasonRow(SeasonBuilder& builder, const std::string& fileName, std::size_t row,
                  std::vector<std::string>& fields);

} // namespace zub
