// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonFiles.h"

#include "CsvReader.h"
#include "Errors.h"
#include "TeamCsv.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zub {

namespace {

// Streams CSV files row by row into a SeasonBuilder and turns a chosen spreadsheet into roster
// lines. For each table the first row opens it in the builder, later rows are added under their
// row numbers, and the end of the read closes it. A roster request first reads just the header
// row, which decides between a team's own table and statistics to be built, and then reads the
// file again from the start.
void readTable(SeasonBuilder& builder, const std::string& fileName) {
    readCsvFile(fileName, [&](std::size_t row, std::vector<std::string>& fields) {
        if (row == 1) {
            try {
                builder.beginTable(fileName, fields);
            } catch (const std::invalid_argument& refused) {
                // The builder's refusal becomes an Error with the file's name in front; what
                // addRow() throws passes through as it is.
                throw Error(fileName + ": " + refused.what());
            }
            return;
        }
        builder.addRow(fields, static_cast<long>(row));
    });
    builder.endTable();
}

// Ends a read once its first row is known.
struct HeaderRead {};

// Throwing from the callback is what stops the reader after one row, however long the file. A file
// that yields no row gives an empty header, which does not pass for a team's.
std::vector<std::string> headerRow(const std::string& fileName) {
    std::vector<std::string> header;
    try {
        readCsvFile(fileName, [&](std::size_t, std::vector<std::string>& fields) {
            header = std::move(fields);
            throw HeaderRead{};
        });
    } catch (const HeaderRead&) {
    }
    return header;
}

} // namespace

bool namesTable(std::string_view fileName) {
    constexpr std::string_view kExtension = ".csv";
    if (fileName.size() < kExtension.size())
        return false;
    const std::string_view end = fileName.substr(fileName.size() - kExtension.size());
    return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
        // Only the file name's side is lowered, so kExtension must stay in lower case. The cast is
        // needed because tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options) {
    SeasonBuilder builder(options);
    if (!people.empty())
        readTable(builder, people);
    for (const std::string& table : tables)
        readTable(builder, table);
    return builder;
}

LineStore rosterFromTableFile(const std::string& fileName) {
    if (looksLikeTeamCsv(headerRow(fileName)))
        return readTeamCsvFile(fileName);
    const BuiltTeam team = readSeasonTables({fileName}, {}, BuildOptions{}).buildOne();
    if (!team.ok()) {
        // A finding of the tables as a whole (many teams, none) names no
        // file; the box names the one the user chose.
        for (Finding finding : team.findings)
            if (finding.isError()) {
                // The finding is a copy, so the name can be filled in without touching the build's
                // result.
                if (finding.file.empty())
                    finding.file = fileName;
                throw Error(describe(finding));
            }
        // Reached when the build failed without any finding marked as an error.
        throw Error(fileName + ": no team in the table");
    }
    return LineStore(team.lines);
}

} // namespace zub
