// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Statistics tables read from their files into a season build.

#include "CsvReader.h"
#include "SeasonBuilder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zub {

// Streams each table through a builder, the people table (when named) first
// so that its names serve every row. The tables are read on as many threads
// as there are tables and cores, and added in this order whichever ends
// first; rows of a season or team other than the chosen one are skipped
// before they are split. Throws EFOpenError for a file that
// cannot be read, CsvError for one that is not CSV, and FindingError naming
// the file for a table that is none of the kinds a build reads.
SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options);

// As above, where a path may also be a folder: it stands for the CSV files
// in it (by name, ".csv" in any case), each table's kind found from its
// header. A file of a folder that is no statistics table is passed over
// (a note under verbose); a people table of a folder is read after the
// folder's other tables, so that it keeps the names of all their players
// and no others.
SeasonBuilder readSeasonPaths(const std::vector<std::string>& paths, const std::string& people,
                              const BuildOptions& options);

// Reads one table into the builder on this thread, the rows `options`
// turns away skipped before they are split (`options` as the builder was
// made with). Throws as readSeasonTables does.
void readSeasonTable(SeasonBuilder& builder, const std::string& fileName,
                     const BuildOptions& options);

// One row of table `fileName` as the CSV reader gives it, row 1 its header,
// for a caller that reads the table itself; endTable() after the last.
// Throws as readSeasonTables does for a header it refuses.
void addSeasonRow(SeasonBuilder& builder, const std::string& fileName, std::size_t row,
                  CsvRow fields);

} // namespace zub
