// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Rows as the reader gives them, for comparing whole tables.

#include "CsvReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace zub::test {

// Collects what CsvReader hands to its callback as rows that compare by number and fields, so a
// test can read one text whole or in pieces and expect equal results.
struct ReadRow {
    std::size_t number;
    std::vector<std::string> fields;
    bool operator==(const ReadRow&) const = default;
};

inline std::vector<ReadRow> readRows(std::string_view text, std::size_t piece = 0,
                                     CsvLimits limits = {}) {
    std::vector<ReadRow> rows;
    CsvReader reader(
        "t.csv",
        [&](std::size_t n, CsvRow f) {
            // Copies the fields into strings the row owns, so they outlive the callback.
            rows.push_back({n, {f.begin(), f.end()}});
        },
        limits);
    if (piece == 0) {
        reader.feed(text);
    } else {
        // With piece 3, seven bytes go in as 3, 3 and 1, since substr shortens the last.
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.feed(text.substr(at, piece));
    }
    reader.finish();
    return rows;
}

inline std::vector<std::vector<std::string>> fieldsOf(const std::vector<ReadRow>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const ReadRow& row : rows)
        out.push_back(row.fields);
    return out;
}

} // namespace zub::test
