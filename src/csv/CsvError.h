// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A table that cannot be read: the place and what is wrong there, an error
// finding printed as FILE:ROW:FIELD: error: text (FILE:ROW: error: text when
// no one field is at fault).

#include "FindingError.h"

#include <cstddef>
#include <string>

namespace zub {

class CsvError : public FindingError {
public:
    // `row` and `field` count from 1; field 0 names the whole row. The text
    // and the file name are UTF-8.
    CsvError(const std::string& fileName, std::size_t row, std::size_t field,
             const std::string& text);

    std::size_t row() const { return finding().line; }
    std::size_t field() const { return finding().column; }
};

} // namespace zub
