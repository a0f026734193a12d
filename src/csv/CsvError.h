// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A table that cannot be read: the place and what is wrong there, as
// FILE:ROW:FIELD: text (FILE:ROW: text when no one field is at fault).

#include "Errors.h"

#include <cstddef>
#include <string>

namespace zub {

class CsvError : public Error {
public:
    // `row` and `field` count from 1; field 0 names the whole row. The text
    // and the file name are UTF-8.
    CsvError(const std::string& fileName, std::size_t row, std::size_t field,
             const std::string& text);

    std::size_t row() const { return m_row; }
    std::size_t field() const { return m_field; }

private:
    std::size_t m_row;
    std::size_t m_field;
};

// A value for a message: in double quotes, control characters as \xNN, and
// cut after 40 characters, so a message stays one readable line.
std::string quotedValue(const std::string& utf8);

} // namespace zub
