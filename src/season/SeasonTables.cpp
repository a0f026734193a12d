// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonTables.h"

#include "CsvReader.h"
#include "FindingError.h"

#include <stdexcept>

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

} // namespace zub
