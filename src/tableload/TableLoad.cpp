// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TableLoad.h"

#include "AsciiText.h"
#include "CsvReader.h"
#include "Errors.h"
#include "FileSystem.h"
#include "SeasonTables.h"
#include "TeamCsv.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zub {

TeamChoiceError::TeamChoiceError(Finding finding, TeamChoice choice)
    : FindingError(std::move(finding)), m_choice(std::move(choice)) {}

bool namesTable(std::string_view fileName) {
    return endsWithIgnoringCase(fileName, ".csv");
}

SpreadsheetKind spreadsheetKindOf(const std::string& fileName) {
    const bool named = namesTable(fileName);
    // The read ends once the first row is known, and after its first
    // megabyte at the latest: a team file of one endless line is not read
    // whole for its first row.
    std::optional<std::vector<std::string>> header;
    try {
        header = readCsvHeader(fileName, 1 << 20);
    } catch (const Error&) {
        if (named)
            throw;
        return SpreadsheetKind::None;
    }
    if (!header)
        return named ? SpreadsheetKind::OtherTable : SpreadsheetKind::None;
    if (looksLikeTeamCsv(*header))
        return SpreadsheetKind::TeamTable;
    return named ? SpreadsheetKind::OtherTable : SpreadsheetKind::None;
}

LineStore rosterFromTableFile(const std::string& fileName) {
    // One read: the header row tells a team's table from a statistics
    // table, and the same rows go on to the one it is.
    std::optional<TeamCsvRoster> teamTable;
    SeasonBuilder stats{BuildOptions{}};
    readCsvFile(fileName, [&](std::size_t row, CsvRow fields) {
        if (row == 1 && looksLikeTeamCsv(fields))
            teamTable.emplace(fileName);
        if (teamTable)
            teamTable->row(row, fields);
        else
            addSeasonRow(stats, fileName, row, fields);
    });
    if (teamTable)
        return teamTable->finish();
    stats.endTable();

    BuiltTeam team = stats.buildOne();
    if (team.ok())
        return LineStore(team.lines);
    // A finding of the tables as a whole (many teams, none) names no file;
    // the box names the one the user chose.
    for (Finding& finding : team.findings)
        if (finding.isError()) {
            if (finding.file.empty())
                finding.file = fileName;
            if (team.choice && &finding == &team.findings.back())
                throw TeamChoiceError(std::move(finding), std::move(*team.choice));
            throw FindingError(std::move(finding));
        }
    throw FindingError(Finding{fileName, 0, 0, {}, Severity::Error, "no team in the table"});
}

} // namespace zub
