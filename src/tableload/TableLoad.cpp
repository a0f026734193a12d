// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TableLoad.h"

#include "CsvReader.h"
#include "Errors.h"
#include "SeasonTables.h"
#include "TeamCsv.h"

#include <algorithm>
#include <cctype>

namespace zub {

namespace {

// Ends a read once its first row is known.
struct HeaderRead {};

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
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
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
                if (finding.file.empty())
                    finding.file = fileName;
                throw Error(describe(finding));
            }
        throw Error(fileName + ": no team in the table");
    }
    return LineStore(team.lines);
}

} // namespace zub
