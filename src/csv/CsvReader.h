// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading CSV as spreadsheet programs write it, row by row as the bytes come,
// so a table of any length costs its longest row and a piece of text, never
// the whole table.
//
// What it takes:
// - UTF-8 with or without a byte-order mark, or Windows-1252: a text without
//   the mark whose first 64 KiB (or whole text, if shorter) are not valid
//   UTF-8 is read as Windows-1252 (its five undefined bytes as the control
//   characters of the same number). A text taken as UTF-8 that later holds
//   an invalid sequence is refused at that row and field.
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

#include "CsvError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class CsvReader {
public:
    // Called once for each row, with its number and fields (UTF-8). It may
    // take the strings; the vector is reused for the next row. What it
    // throws ends the read and comes out of feed() or finish().
    using RowHandler = std::function<void(std::size_t row, std::vector<std::string>& fields)>;

    // `fileName` only names the text in messages.
    CsvReader(std::string fileName, RowHandler onRow);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next bytes of the text, in pieces of any size. Throws CsvError for
    // a text that is not CSV, with the row and, where one is at fault, the
    // field; after an error the reader takes nothing more.
    void feed(std::string_view bytes);
    // The end of the text: the last row is delivered.
    void finish();

    // Known once the first row has been read (or the text has ended).
    char separator() const;
    bool isWindows1252() const;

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

} // namespace zub
