// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonTables.h"

#include "AsciiText.h"
#include "CsvReader.h"
#include "Errors.h"
#include "FindingError.h"
#include "StatsNumbers.h"
#include "Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zub {

void addSeasonRow(SeasonBuilder& builder, const std::string& fileName, std::size_t row,
                  CsvRow fields) {
    if (row == 1) {
        try {
            builder.beginTable(fileName, std::vector<std::string>(fields.begin(), fields.end()));
        } catch (const std::invalid_argument& refused) {
            throw FindingError(Finding{fileName, 0, 0, {}, Severity::Error, refused.what()});
        }
        return;
    }
    builder.addRow(fields, static_cast<long>(row));
}

namespace {

std::string_view trimmedField(std::string_view text) {
    return trimmed(text, " \t");
}

// The rows of a statistics table the builder turns away without a word, as
// its first tests do: a year that is another than the one chosen, then a team
// other than the one chosen. A row whose year is not a year goes on, for the
// warning that says so.
std::optional<CsvRowFilter> rowFilter(CsvRow header, const BuildOptions& options) {
    StatsColumns columns;
    try {
        columns = mapStatsColumns(std::vector<std::string>(header.begin(), header.end()));
    } catch (const std::invalid_argument&) {
        return std::nullopt; // the builder refuses the header, saying why
    }
    const bool byYear = options.year && columns.has(Stat::Year);
    const bool byTeam = options.team && columns.has(Stat::Team);
    if (columns.kind == TableKind::People || (!byYear && !byTeam))
        return std::nullopt;
    // The year is looked at whenever the table has one: a row whose year is
    // not a year is warned about before its team is looked at.
    const int yearColumn = columns.at(Stat::Year);
    const int teamColumn = byTeam ? columns.at(Stat::Team) : -1;
    CsvRowFilter filter;
    for (int column : {std::min(yearColumn, teamColumn), std::max(yearColumn, teamColumn)})
        if (column >= 0 && (filter.columns.empty() || filter.columns[0] != std::size_t(column)))
            filter.columns.push_back(static_cast<std::size_t>(column));
    const auto at = [&](int column) -> std::size_t {
        return filter.columns[0] == static_cast<std::size_t>(column) ? 0 : 1;
    };
    const std::size_t yearAt = yearColumn >= 0 ? at(yearColumn) : 0;
    const std::size_t teamAt = byTeam ? at(teamColumn) : 0;
    const std::optional<int> year = options.year;
    const std::string team = byTeam ? *options.team : std::string();
    filter.mayWant = [=](std::span<const std::string_view> fields) {
        if (yearColumn >= 0) {
            const std::optional<int> read = readYear(trimmedField(fields[yearAt]));
            if (!read)
                return true;
            if (year && *read != *year)
                return false;
        }
        return !byTeam || sameIgnoringCase(trimmedField(fields[teamAt]), team);
    };
    return filter;
}

void readTable(SeasonBuilder& builder, const std::string& fileName, const BuildOptions& options) {
    readCsvFile(
        fileName,
        [&](std::size_t row, CsvRow fields) { addSeasonRow(builder, fileName, row, fields); },
        [&](CsvRow header) { return rowFilter(header, options); });
    builder.endTable();
}

} // namespace

SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options) {
    SeasonBuilder builder(options);
    if (!people.empty())
        readTable(builder, people, options);
    for (const std::string& table : tables)
        readTable(builder, table, options);
    return builder;
}

namespace {

// The CSV files of a folder, by name.
std::vector<std::string> tablesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathOf(folder), error)) {
        std::error_code ignored;
        const std::string name = utf8Of(entry.path().filename());
        if (entry.is_regular_file(ignored) && name.size() > 4 && endsWithIgnoringCase(name, ".csv"))
            out.push_back(utf8Of(entry.path()));
    }
    if (error)
        throw Error("Cannot read folder " + folder, error.message());
    std::sort(out.begin(), out.end());
    return out;
}

// Stops the read of a folder's table after its header.
struct PassOver {
    bool people = false;
};

} // namespace

SeasonBuilder readSeasonPaths(const std::vector<std::string>& paths, const std::string& people,
                              const BuildOptions& options) {
    SeasonBuilder builder(options);
    if (!people.empty())
        readTable(builder, people, options);
    for (const std::string& path : paths) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(pathOf(path), ignored)) {
            readTable(builder, path, options);
            continue;
        }
        std::vector<std::string> later;
        for (const std::string& file : tablesIn(path)) {
            try {
                readCsvFile(file, [&](std::size_t row, CsvRow fields) {
                    if (row == 1) {
                        try {
                            if (mapStatsColumns(
                                    std::vector<std::string>(fields.begin(), fields.end()))
                                    .kind == TableKind::People)
                                throw PassOver{true};
                        } catch (const std::invalid_argument& refused) {
                            builder.noteTable(file, Severity::Note, refused.what());
                            throw PassOver{};
                        }
                    }
                    addSeasonRow(builder, file, row, fields);
                });
                builder.endTable();
            } catch (const PassOver& passed) {
                if (passed.people)
                    later.push_back(file);
            }
        }
        for (const std::string& file : later)
            readTable(builder, file, options);
    }
    return builder;
}

} // namespace zub
