// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A team file as a spreadsheet's table and back: one row per roster line, in
// order, under a header row of the columns (TeamCsvRow.h says which lines
// go as values and which go whole). Exported and imported again, a roster
// gives back the same lines, so the same bytes, whatever its lines hold;
// the same after a spreadsheet has re-saved the table with its numbers
// stripped of padding or with a semicolon between fields. The import takes
// a table whole or not at all: it must give a whole team, or as many lines
// as its last row counts (TeamTableShape.h).

#include "CsvReader.h"
#include "LineStore.h"
#include "SafeSave.h"
#include "TeamLineCutter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// Whether a table's header row is a team's (the same names in the same order,
// in any case, with any spaces around them): tells a team table from a
// statistics table.
bool looksLikeTeamCsv(std::span<const std::string_view> header);
bool looksLikeTeamCsv(std::span<const std::string> header);

// Writes the table (UTF-8 with a byte-order mark, CR LF) row by row.
void exportTeamCsv(const LineStore& lines, ByteSink& sink, char separator = ',');

// The same for the team file `teamFile`, read piece by piece and cut into
// lines as the editor's Load cuts it, a line at a time going into the table:
// the memory it takes does not grow with the file. Throws as readTeamFile
// does (EFOpenError, ELineTooLong, ETooManyLines). The text from a NUL on,
// which the editor does not read, is not in the table either: returned, so
// that the caller can say so.
std::optional<TextAfterNul> exportTeamFile(const std::string& teamFile, ByteSink& sink,
                                           char separator = ',');

// exportTeamFile into `csvFile`, saved as writeTeamCsvFile saves it.
std::optional<TextAfterNul> writeTeamFileCsv(const std::string& teamFile,
                                             const std::string& csvFile);

// Saves the table as writeTeamFile saves a team: the old file is replaced
// only once every byte is written. Throws as saveFile does.
void writeTeamCsvFile(const std::string& fileName, const LineStore& lines);

// The roster lines of a team table. Throws CsvError ("FILE:ROW:FIELD: error: text")
// for a table that is not CSV and for one that gives no roster: the header
// missing or different, a row with another number of fields than the header,
// an unknown Kind, a value too long for its column or not of its kind, a
// character with no Windows-1252 form, a player row without a Slot, a Gam-P
// count without its position, a Line not wrapped in bars, a Line beside
// values; the rows not a whole team nor as many as the last row counts
// (TeamTableShape::fault), or no rows at all. Nothing is returned on an
// error.
LineStore importTeamCsv(std::string_view text, const std::string& fileName);

// The same, read from a file piece by piece; also throws EFOpenError as
// readCsvFile does.
LineStore readTeamCsvFile(const std::string& fileName);

// The same, for a caller that reads the table itself: each row as the CSV
// reader gives it, the header first, then finish() for the roster.
class TeamCsvRoster {
public:
    explicit TeamCsvRoster(std::string fileName);
    ~TeamCsvRoster();
    TeamCsvRoster(const TeamCsvRoster&) = delete;
    TeamCsvRoster& operator=(const TeamCsvRoster&) = delete;

    void row(std::size_t number, CsvRow fields);
    LineStore finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Imports a table into a team file, the same bytes writeTeamFile writes for
// readTeamCsvFile's roster, saved as saveFile saves: on any error the old
// team file stays as it was. The roster is never held whole: a row at a
// time goes from the table into the file.
void importTeamCsvFile(const std::string& csvFile, const std::string& teamFile);

} // namespace zub
