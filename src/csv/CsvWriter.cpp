// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvWriter.h"

#include <algorithm>
#include <array>

namespace zub {

CsvWriter::CsvWriter(ByteSink& sink, char separator) : m_sink(sink), m_separator(separator) {
    m_sink.write("\xEF\xBB\xBF");
}

namespace {

// The bytes that put a field in quotes: a quote, a CR or LF, or any of the
// three separators (not only the one in use, so that a reader that finds the
// separator from the first row finds this one). Looked up a byte at a time.
constexpr auto kQuoted = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', ',', ';', '\t', '\r', '\n'})
        table[c] = true;
    return table;
}();

bool quoted(char c) {
    return kQuoted[static_cast<unsigned char>(c)];
}

// Writes the field at `out` and returns where it ends. libcsv's csv_write
// puts every field in quotes, which a spreadsheet reads the same but which
// doubles the size of a team's mostly empty columns and hides which fields
// are text; quoting only where needed is the doubling of quotes below, so
// it is done here. The field is copied as it is looked at: a table's fields
// nearly all go without quotes.
char* writeField(char* out, std::string_view field) {
    char* const start = out;
    for (const char c : field) {
        if (quoted(c)) {
            out = start;
            *out++ = '"';
            for (const char d : field) {
                if (d == '"')
                    *out++ = '"';
                *out++ = d;
            }
            *out++ = '"';
            return out;
        }
        *out++ = c;
    }
    return out;
}

} // namespace

// The row is made in a buffer as long as its longest form (every byte
// doubled, quotes and separators), then goes to the sink in one piece.
template <typename Text> void CsvWriter::writeFields(std::span<const Text> fields) {
    std::size_t most = 2;
    for (const Text& field : fields)
        most += 2 * field.size() + 3;
    if (m_row.size() < most)
        m_row.resize(std::max(most, 2 * m_row.size()));
    char* out = m_row.data();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *out++ = m_separator;
        out = writeField(out, fields[i]);
    }
    *out++ = '\r';
    *out++ = '\n';
    m_sink.write(std::string_view(m_row.data(), static_cast<std::size_t>(out - m_row.data())));
}

void CsvWriter::writeRow(std::span<const std::string> fields) {
    writeFields(fields);
}

void CsvWriter::writeRow(std::span<const std::string_view> fields) {
    writeFields(fields);
}

} // namespace zub
