// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsv.h"

#include "CsvWriter.h"
#include "TeamCsvRow.h"

#include <algorithm>
#include <vector>

namespace zub {

namespace {

// Carries a roster to and from a CSV table that has a header row and then one row for each line.
// Export finds each line's kind, turns the line into a row and writes it. Import feeds the
// reader's rows, from text or from a file, to one Import object, which demands the header first,
// turns each later row back into a line and hands over the finished store at the end. Order
// matters both ways: rows become lines in the order they come, and a line's kind depends on the
// section headers above it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Lowers ASCII letters only, so the result does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Builds the roster row by row, its lines one after another in one text as a
// team file's are, so an import costs the lines and a row.
class Import {
public:
    explicit Import(const std::string& fileName) : m_fileName(fileName) {}

    // The first row to arrive is taken as the header, whatever its number; the number serves the
    // error messages.
    void row(std::size_t number, std::vector<std::string>& fields) {
        if (!m_headerSeen) {
            if (!looksLikeTeamCsv(fields))
                failHeader(number, fields);
            m_headerSeen = true;
            return;
        }
        // Checked before the conversion, which indexes the row by fixed column numbers without
        // testing its size. Column 0 in the error stands for the row as a whole.
        if (fields.size() != kTeamCsvColumns)
            throw CsvError(m_fileName, number, 0,
                           "the row has " + std::to_string(fields.size()) +
                               " fields; the header has " + std::to_string(kTeamCsvColumns));
        teamRowToLine(fields, m_fileName, number, m_line);
        TextBuffer& text = m_lines.text();
        // Taken before the append, since it is where the new line will start: with 80 characters
        // stored, a line of 60 gets the place (80, 60).
        const std::size_t offset = text.size();
        text.append(std::span<const char>(m_line.data(), m_line.size()));
        m_lines.addPlace(offset, m_line.size());
    }

    // Moves the store out, so it is called once, after the last row. A table with only a header
    // passes and has no lines added; one without any row is refused.
    LineStore finish() {
        if (!m_headerSeen)
            throw CsvError(m_fileName, 1, 0, "the table has no header row");
        return std::move(m_lines);
    }

private:
    // Called only for a header already refused. It names the first column that differs; if all the
    // compared names agree, the count must be wrong, as when the last column is missing.
    [[noreturn]] void failHeader(std::size_t number, const std::vector<std::string>& fields) {
        const auto& header = teamCsvHeader();
        for (std::size_t i = 0; i < std::min(fields.size(), header.size()); ++i)
            if (!sameIgnoringCase(trimmed(fields[i]), header[i]))
                throw CsvError(m_fileName, number, i + 1,
                               "the header has " + quotedValue(fields[i]) + " where " +
                                   std::string(header[i]) + " belongs");
        throw CsvError(m_fileName, number, 0,
                       "the header has " + std::to_string(fields.size()) + " names; a team has " +
                           std::to_string(header.size()));
    }

    // Held by reference, so the caller's string must outlive the import.
    const std::string& m_fileName;
    bool m_headerSeen = false;
    LineStore m_lines;
    std::string m_line; // the row's line, its room kept
};

} // namespace

bool looksLikeTeamCsv(std::span<const std::string> header) {
    const auto& names = teamCsvHeader();
    // The sizes are compared first, which also keeps std::equal from running past the end of the
    // names.
    return header.size() == names.size() &&
           std::equal(header.begin(), header.end(), names.begin(),
                      [](const std::string& field, std::string_view name) {
                          return sameIgnoringCase(trimmed(field), name);
                      });
}

void exportTeamCsv(const LineStore& lines, ByteSink& sink, char separator) {
    CsvWriter writer(sink, separator);
    writer.writeRow(std::span<const std::string_view>(teamCsvHeader()));
    // Keeps state from line to line: after a "*Pitchers" line, player lines count as pitchers
    // until a "*Bench" line. So next() must see every line once, in order.
    TeamRowKinds kinds;
    // One row serves all lines; teamLineToRow() clears its fields each time, and their room is
    // reused.
    std::vector<std::string> row;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        teamLineToRow(line, kinds.next(line), row);
        writer.writeRow(std::span<const std::string>(row));
    }
}

void writeTeamCsvFile(const std::string& fileName, const LineStore& lines) {
    // The table is written as it is made, a quarter megabyte at a time.
    constexpr std::size_t kBuffer = 256 << 10;
    saveFile(fileName, kBuffer, [&](ByteSink& sink) { exportTeamCsv(lines, sink); });
}

LineStore importTeamCsv(std::string_view text, const std::string& fileName) {
    Import import(fileName);
    readCsvText(text, fileName,
                [&](std::size_t n, std::vector<std::string>& f) { import.row(n, f); });
    return import.finish();
}

LineStore readTeamCsvFile(const std::string& fileName) {
    Import import(fileName);
    // Lines are built while the file is being read, so finish() may run only once the read has
    // returned.
    readCsvFile(fileName, [&](std::size_t n, std::vector<std::string>& f) { import.row(n, f); });
    return import.finish();
}

} // namespace zub
