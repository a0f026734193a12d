// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsv.h"

#include "CsvWriter.h"
#include "QuotedInput.h"
#include "TeamCsvColumns.h"
#include "TeamCsvRow.h"
#include "TeamTableShape.h"

#include <algorithm>
#include <functional>
#include <optional>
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

    void row(std::size_t number, CsvRow row) {
        // The line field loses the count it may end with.
        m_fields.assign(row.begin(), row.end());
        std::vector<std::string_view>& fields = m_fields;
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
        if (const std::optional<std::size_t> lines = takeLineCount(fields[teamcsv::kLine])) {
            if (m_count)
                throw CsvError(m_fileName, number, teamcsv::kLine + 1,
                               "a second count of lines; row " + std::to_string(m_count->row) +
                                   " has one");
            m_count = Count{number, *lines};
        }
        teamRowToLine(fields, m_fileName, number, m_line);
        m_shape.line(number, m_line);
        m_lastRow = number;
        m_onLine(m_line);
    }

    // All or nothing: a table gives a whole team, or the number of lines its
    // last row counts.
    void finish() const {
        if (!m_headerSeen)
            throw CsvError(m_fileName, 1, 0, "the table has no header row");
        if (m_count) {
            if (m_count->row != m_lastRow)
                throw CsvError(m_fileName, m_count->row, teamcsv::kLine + 1,
                               "a count of lines belongs on the last row, " +
                                   std::to_string(m_lastRow));
            if (m_count->lines != m_shape.lines())
                throw CsvError(m_fileName, m_lastRow, 0,
                               "the table gives " + std::to_string(m_shape.lines()) +
                                   " lines where its last row counts " +
                                   std::to_string(m_count->lines) + ": a row was added or deleted");
            return;
        }
        if (const std::optional<TeamTableShape::Fault> fault = m_shape.fault())
            throw CsvError(m_fileName, std::max<std::size_t>(fault->row, 1), 0, fault->text);
    }

private:
    [[noreturn]] void failHeader(std::size_t number, std::span<const std::string_view> fields) {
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

    struct Count {
        std::size_t row;
        std::size_t lines;
    };

    const std::string& m_fileName;
    LineHandler m_onLine;
    bool m_headerSeen = false;
    std::string m_line; // the row's line, its room kept
    std::vector<std::string_view> m_fields;
    TeamTableShape m_shape;
    std::optional<Count> m_count;
    std::size_t m_lastRow = 0;
};

// Turns lines into rows one by one. A row is written once the next line has
// come, so that the last one can carry the number of lines of a team that
// is not whole.
class Export {
public:
    Export(ByteSink& sink, char separator) : m_writer(sink, separator) {
        m_writer.writeRow(std::span<const std::string_view>(teamCsvHeader()));
    }

    void line(std::string_view line) {
        if (m_shape.lines() > 0)
            m_writer.writeRow(std::span<const std::string>(m_row));
        teamLineToRow(line, m_kinds.next(line), m_row);
        m_shape.line(m_shape.lines() + 2, line);
    }

    void finish() {
        if (m_shape.lines() == 0)
            return;
        if (!m_shape.whole())
            addLineCount(m_row[teamcsv::kLine], m_shape.lines());
        m_writer.writeRow(std::span<const std::string>(m_row));
    }

private:
    CsvWriter m_writer;
    TeamRowKinds m_kinds;
    TeamTableShape m_shape;
    std::vector<std::string> m_row; // the last line's, not written yet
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

bool looksLikeTeamCsv(std::span<const std::string_view> header) {
    const auto& names = teamCsvHeader();
    return header.size() == names.size() &&
           std::equal(header.begin(), header.end(), names.begin(),
                      [](std::string_view field, std::string_view name) {
                          return sameIgnoringCase(trimmed(field), name);
                      });
}

bool looksLikeTeamCsv(std::span<const std::string> header) {
    const std::vector<std::string_view> views(header.begin(), header.end());
    return looksLikeTeamCsv(views);
}

void exportTeamCsv(const LineStore& lines, ByteSink& sink, char separator) {
    Export out(sink, separator);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.line(lines[i]);
    out.finish();
}

// The table is written as it is made, a quarter megabyte at a time.
constexpr std::size_t kCsvBuffer = 256 << 10;

void writeTeamCsvFile(const std::string& fileName, const LineStore& lines) {
    saveFile(fileName, kCsvBuffer, [&](ByteSink& sink) { exportTeamCsv(lines, sink); });
}

std::optional<TextAfterNul> exportTeamFile(const std::string& teamFile, ByteSink& sink,
                                           char separator) {
    Export out(sink, separator);
    TeamLineCutter cutter;
    cutTeamFile(teamFile, cutter, [&](const CutLine& line) {
        // Refused as the editor's Load refuses it.
        if (line.length > kMaxLineLength)
            throw ELineTooLong(teamFile, static_cast<int>(cutter.lines()), kMaxLineLength);
        if (cutter.lines() > kMostLines)
            throw ETooManyLines(teamFile, kMostLines);
        out.line(line.text);
    });
    out.finish();
    if (cutter.endedAtNul())
        return cutter.afterNul();
    return std::nullopt;
}

std::optional<TextAfterNul> writeTeamFileCsv(const std::string& teamFile,
                                             const std::string& csvFile) {
    std::optional<TextAfterNul> left;
    saveFile(csvFile, kCsvBuffer,
             [&](ByteSink& sink) { left = exportTeamFile(teamFile, sink, ','); });
    return left;
}

LineStore importTeamCsv(std::string_view text, const std::string& fileName) {
    LineStore lines;
    Import import(fileName, intoRoster(lines));
    readCsvText(text, fileName, [&](std::size_t n, CsvRow f) { import.row(n, f); });
    import.finish();
    return lines;
}

LineStore readTeamCsvFile(const std::string& fileName) {
    LineStore lines;
    Import import(fileName, intoRoster(lines));
    readCsvFile(fileName, [&](std::size_t n, CsvRow f) { import.row(n, f); });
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

void TeamCsvRoster::row(std::size_t number, CsvRow fields) {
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
        readCsvFile(csvFile, [&](std::size_t n, CsvRow f) { import.row(n, f); });
        import.finish();
    });
}

} // namespace zub
