// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsv.h"

#include "CsvWriter.h"
#include "QuotedInput.h"
#include "TeamCsvColumns.h"
#include "TeamCsvRow.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zub {

using teamcsv::sameIgnoringCase;
using teamcsv::trimmed;

namespace {

// Turns the rows into roster lines one by one, each handed on as soon as it
// is made: into a roster in memory (a window's Load), or straight into a
// team file (an import), which then costs a row and a line, not the roster.
class Import {
public:
    using LineHandler = std::function<void(std::string_view line)>;
    Import(const std::string& fileName, LineHandler onLine)
        : m_fileName(fileName), m_onLine(std::move(onLine)) {}

    void row(std::size_t number, std::vector<std::string>& fields) {
        if (!m_headerSeen) {
            if (!looksLikeTeamCsv(fields))
                failHeader(number, fields);
            m_headerSeen = true;
            return;
        }
        if (fields.size() != kTeamCsvColumns)
            throw CsvError(m_fileName, number, 0,
                           "the row has " + std::to_string(fields.size()) +
                               " fields; the header has " + std::to_string(kTeamCsvColumns));
        teamRowToLine(fields, m_fileName, number, m_line);
        m_onLine(m_line);
    }

    void finish() const {
        if (!m_headerSeen)
            throw CsvError(m_fileName, 1, 0, "the table has no header row");
    }

private:
    [[noreturn]] void failHeader(std::size_t number, const std::vector<std::string>& fields) {
        const auto& header = teamCsvHeader();
        for (std::size_t i = 0; i < std::min(fields.size(), header.size()); ++i)
            if (!sameIgnoringCase(trimmed(fields[i]), header[i]))
                throw CsvError(m_fileName, number, i + 1,
                               "the header has " + quotedInput(fields[i]) + " where " +
                                   std::string(header[i]) + " belongs");
        throw CsvError(m_fileName, number, 0,
                       "the header has " + std::to_string(fields.size()) + " names; a team has " +
                           std::to_string(header.size()));
    }

    const std::string& m_fileName;
    LineHandler m_onLine;
    bool m_headerSeen = false;
    std::string m_line; // the row's line, its room kept
};

// The lines one after another in one text, as a team file's are.
Import::LineHandler intoRoster(LineStore& lines) {
    return [&lines](std::string_view line) {
        TextBuffer& text = lines.text();
        const std::size_t offset = text.size();
        text.append(std::span<const char>(line.data(), line.size()));
        lines.addPlace(offset, line.size());
    };
}

} // namespace

bool looksLikeTeamCsv(std::span<const std::string> header) {
    const auto& names = teamCsvHeader();
    return header.size() == names.size() &&
           std::equal(header.begin(), header.end(), names.begin(),
                      [](const std::string& field, std::string_view name) {
                          return sameIgnoringCase(trimmed(field), name);
                      });
}

void exportTeamCsv(const LineStore& lines, ByteSink& sink, char separator) {
    CsvWriter writer(sink, separator);
    writer.writeRow(std::span<const std::string_view>(teamCsvHeader()));
    TeamRowKinds kinds;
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
    LineStore lines;
    Import import(fileName, intoRoster(lines));
    readCsvText(text, fileName,
                [&](std::size_t n, std::vector<std::string>& f) { import.row(n, f); });
    import.finish();
    return lines;
}

LineStore readTeamCsvFile(const std::string& fileName) {
    LineStore lines;
    Import import(fileName, intoRoster(lines));
    readCsvFile(fileName, [&](std::size_t n, std::vector<std::string>& f) { import.row(n, f); });
    import.finish();
    return lines;
}

struct TeamCsvRoster::State {
    explicit State(std::string name)
        : fileName(std::move(name)), import(fileName, intoRoster(lines)) {}

    std::string fileName;
    LineStore lines;
    Import import;
};

TeamCsvRoster::TeamCsvRoster(std::string fileName)
    : m_state(std::make_unique<State>(std::move(fileName))) {}

TeamCsvRoster::~TeamCsvRoster() = default;

void TeamCsvRoster::row(std::size_t number, std::vector<std::string>& fields) {
    m_state->import.row(number, fields);
}

LineStore TeamCsvRoster::finish() {
    m_state->import.finish();
    return std::move(m_state->lines);
}

void importTeamCsvFile(const std::string& csvFile, const std::string& teamFile) {
    // Written as writeTeamFile writes a roster: each line and its CR LF, a
    // megabyte at a time.
    constexpr std::size_t kBuffer = 1024 * 1024;
    saveFile(teamFile, kBuffer, [&](ByteSink& sink) {
        Import import(csvFile, [&sink](std::string_view line) {
            sink.write(line);
            sink.write("\r\n");
        });
        readCsvFile(csvFile, [&](std::size_t n, std::vector<std::string>& f) { import.row(n, f); });
        import.finish();
    });
}

} // namespace zub
