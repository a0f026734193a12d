// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What zub-team diff compares: a team file's bytes as they are, or, for a
// spreadsheet of the team round trip (a name ending in .csv), the bytes of
// the team file it describes, as zub-team import would write them.

#include "LineStore.h"
#include "TeamDiff.h"

#include <string>
#include <string_view>

namespace zub {

struct TeamBytes {
    std::string name;
    TextBuffer bytes;
    bool table = false;

    std::string_view view() const { return {bytes.data(), bytes.size()}; }
    // A table's team lines are numbered by its rows: line 1 is row 2, below
    // the header row.
    TeamSide side() const { return {name, view(), table ? std::size_t{2} : std::size_t{1}}; }
};

// Whether a name is a spreadsheet's: it ends in ".csv", in any case.
bool isTeamTableName(std::string_view name);

// Reads the file whole. Throws EFOpenError when it cannot be opened or read
// (only a regular file is opened), and for a table CsvError as
// readTeamCsvFile does.
TeamBytes readTeamBytes(const std::string& fileName);

// Reads both files and compares them: what zub-team diff does with two
// files. Gives the number of findings.
std::size_t diffTeamFiles(const std::string& a, const std::string& b, const DiffSink& sink);

// Whether the two hold the same bytes (a table: those of its team file);
// what --brief asks.
bool sameTeamFiles(const std::string& a, const std::string& b);

} // namespace zub
