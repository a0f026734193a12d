// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonTables.h"

#include "AsciiText.h"
#include "CsvReader.h"
#include "Errors.h"
#include "FindingError.h"
#include "Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zub {

void addSeasonRow(SeasonBuilder& builder, const std::string& fileName, std::size_t row,
                  std::vector<std::string>& fields) {
    if (row == 1) {
        try {
            builder.beginTable(fileName, fields);
        } catch (const std::invalid_argument& refused) {
            throw FindingError(Finding{fileName, 0, 0, {}, Severity::Error, refused.what()});
        }
        return;
    }
    builder.addRow(fields, static_cast<long>(row));
}

namespace {

void readTable(SeasonBuilder& builder, const std::string& fileName) {
    readCsvFile(fileName, [&](std::size_t row, std::vector<std::string>& fields) {
        addSeasonRow(builder, fileName, row, fields);
    });
    builder.endTable();
}

} // namespace

SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options) {
    SeasonBuilder builder(options);
    if (!people.empty())
        readTable(builder, people);
    for (const std::string& table : tables)
        readTable(builder, table);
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
        readTable(builder, people);
    for (const std::string& path : paths) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(pathOf(path), ignored)) {
            readTable(builder, path);
            continue;
        }
        std::vector<std::string> later;
        for (const std::string& file : tablesIn(path)) {
            try {
                readCsvFile(file, [&](std::size_t row, std::vector<std::string>& fields) {
                    if (row == 1) {
                        try {
                            if (mapStatsColumns(fields).kind == TableKind::People)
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
            readTable(builder, file);
    }
    return builder;
}

} // namespace zub
