// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvWriter.h"

#include <array>

namespace zub {

CsvWriter::CsvWriter(ByteSink& sink, char separator) : m_sink(sink), m_separator(separator) {
    m_sink.write("\xEF\xBB\xBF");
}

bool CsvWriter::needsQuotes(std::string_view field) {
    // One pass over the field, a table look-up a byte: find_first_of looks
    // each byte up in the set with a call of its own.
    static constexpr auto kQuoted = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : {'"', ',', ';', '\t', '\r', '\n'})
            table[c] = true;
        return table;
    }();
    for (const char c : field)
        if (kQuoted[static_cast<unsigned char>(c)])
            return true;
    return false;
}

// libcsv's csv_write puts every field in quotes, which a spreadsheet reads
// the same but which doubles the size of a team's mostly empty columns and
// hides which fields are text; quoting only where needed is the doubling of
// quotes below, so it is done here rather than through a scratch buffer.
void CsvWriter::writeField(std::string_view field) {
    if (!needsQuotes(field)) {
        m_row += field;
        return;
    }
    m_row += '"';
    for (const char c : field) {
        if (c == '"')
            m_row += '"';
        m_row += c;
    }
    m_row += '"';
}

template <typename Text> void CsvWriter::writeFields(std::span<const Text> fields) {
    m_row.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_row += m_separator;
        writeField(fields[i]);
    }
    m_row += "\r\n";
    m_sink.write(m_row);
}

void CsvWriter::writeRow(std::span<const std::string> fields) {
    writeFields(fields);
}

void CsvWriter::writeRow(std::span<const std::string_view> fields) {
    writeFields(fields);
}

} // namespace zub
