// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading CSV as spreadsheet programs write it, row by row as the bytes come,
// so a table of any length costs its longest row and a piece of text, never
// the whole table.
//
// What it takes:
// - UTF-8, Windows-1252, or both in one text, field by field: without a
//   byte-order mark, a field that is valid UTF-8 is read as UTF-8 and one
//   that is not as Windows-1252 (its five undefined bytes as the control
//   characters of the same number). A text with the UTF-8 mark is all UTF-8:
//   a field that is not is refused at its row and field.
// - UTF-16, little- or big-endian, with its byte-order mark (a spreadsheet's
//   "Unicode text"); a field that is not valid UTF-16 is refused.
// - A comma, semicolon or tab between fields: whichever of the three is
//   found most often outside quotes in the first row; a tie is a comma.
// - CR LF, LF or CR after a row; quoted fields (RFC 4180: doubled quotes
//   inside, and separators and line ends kept). As spreadsheets read them, a
//   quote inside an unquoted field is a character of it, and text after a
//   closing quote continues the field; a quoted field still open at the end
//   of the text is refused.
// - Spaces around a field are part of it.
// - A blank line is a row of one empty field; empty rows (every field empty)
//   at the end of the text are dropped.
//
// Rows are numbered from 1 as a spreadsheet numbers them: a quoted field
// running over several lines is still one row.
//
// A text past CsvLimits is refused where it first passes one, having cost
// no more time and memory than the limit: a hostile or broken file (a
// gigabyte without a line end) ends in one message, not in an exhausted
// machine.

#include "CsvError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// Far past any table of this kind: a databank field is under 100 bytes, a
// team table's widest field is a roster line (at most 4,095 Windows-1252
// characters, so 12,285 bytes of UTF-8), and the rows of both have a few
// dozen fields.
struct CsvLimits {
    // Bytes of one field as the text holds them (after UTF-16 is decoded,
    // before Windows-1252 is).
    std::size_t fieldBytes = 64 << 10;
    // A fixed number rather than one from the header: the header is text
    // like any other row, and a table may have rows longer than it.
    std::size_t rowFields = 1024;
    // A row's fields and the separators between them, in bytes.
    std::size_t rowBytes = 1 << 20;
    // Empty rows wait for a row with a value (those at the end are dropped),
    // each change of width among them kept: a spreadsheet's rows are at most
    // 1,048,576, so more changes than that do not come from one.
    std::size_t emptyRowRuns = 1 << 20;
};

// A row's fields, valid while the handler that is given them runs.
using CsvRow = std::span<const std::string_view>;

// Rows a caller turns away by a few of their fields, skipped before they are
// split: a scan finds those fields (quote-aware, as the full read finds
// them) and asks. A row is read in full when it may be wanted, and whenever
// the scan cannot judge it: one of the fields quoted or missing, a row past a
// limit, a byte outside ASCII in a text whose mark makes the full read judge
// it, or a last row without a line end. A skipped row keeps its number: the
// rows read after it, and their messages, are numbered as without the scan.
struct CsvRowFilter {
    // The fields looked at, by column from 0, in rising order.
    std::vector<std::size_t> columns;
    // Those fields of a row as the text holds them; false only for a row the
    // caller would turn away without a word.
    std::function<bool(std::span<const std::string_view> fields)> mayWant;
};

class CsvReader {
public:
    // Called once for each row, with its number and fields (UTF-8), views
    // into one buffer valid during the call. What it throws ends the read
    // and comes out of feed() or finish().
    using RowHandler = std::function<void(std::size_t row, CsvRow fields)>;

    // `fileName` only names the text in messages.
    CsvReader(std::string fileName, RowHandler onRow, CsvLimits limits = {});
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next bytes of the text, in pieces of any size. Throws CsvError for
    // a text that is not CSV or passes a limit, with the row and, where one
    // is at fault, the field; after an error the reader takes nothing more.
    void feed(std::string_view bytes);
    // The end of the text: the last row is delivered.
    void finish();

    // Known once the first row has been read (or the text has ended).
    char separator() const;

    // Skips the rows after the first that `filter` turns away. Takes effect
    // when set by the handler of the first row (the header), before the
    // next bytes are fed.
    void skipRowsUnless(CsvRowFilter filter);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Reads a whole text at once.
void readCsvText(std::string_view text, const std::string& fileName,
                 const CsvReader::RowHandler& onRow);

// Reads a file piece by piece. Throws EFOpenError(fileName) when it cannot be
// opened or read (as the team files: only a regular file is opened), and
// CsvError as CsvReader does.
void readCsvFile(const std::string& fileName, const CsvReader::RowHandler& onRow);
// The same, the rows after the header skipped as the filter decided from the
// header (row 1, after the handler has had it) says; none for no filter.
using CsvFilterFromHeader = std::function<std::optional<CsvRowFilter>(CsvRow header)>;
void readCsvFile(const std::string& fileName, const CsvReader::RowHandler& onRow,
                 const CsvFilterFromHeader& filterFromHeader);

// The first row of a file, read no further than it ends (and no further
// than `most` bytes: none when it has not ended by then, or the file has no
// row). Throws as readCsvFile does.
std::optional<std::vector<std::string>> readCsvHeader(const std::string& fileName,
                                                      std::uint64_t most = 1 << 20);

} // namespace zub
