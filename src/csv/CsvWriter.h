// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Writing CSV as spreadsheet programs read it: UTF-8 with a byte-order mark
// (without it, Excel takes the text for the system's code page), CR LF after
// each row, and quotes only around a field that needs them.

#include "SafeSave.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class CsvWriter {
public:
    // Writes the byte-order mark at once. `separator`: ',', ';' or '\t'; a
    // reader finds it from the first row, so a table whose first row has a
    // single field reads back as intended only with a comma.
    explicit CsvWriter(ByteSink& sink, char separator = ',');

    // One row of UTF-8 fields. A row of no fields is written as a blank line,
    // which reads back as one empty field.
    void writeRow(std::span<const std::string> fields);
    void writeRow(std::span<const std::string_view> fields);

private:
    template <typename Text> void writeFields(std::span<const Text> fields);

    ByteSink& m_sink;
    char m_separator;
    std::vector<char> m_row; // the row being written, its room kept
};

} // namespace zub
