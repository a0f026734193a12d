// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvError.h"

#include <cstdio>

namespace zub {

static std::string placeOf(const std::string& fileName, std::size_t row, std::size_t field) {
    std::string place = fileName + ":" + std::to_string(row) + ":";
    if (field > 0)
        place += std::to_string(field) + ":";
    return place;
}

CsvError::CsvError(const std::string& fileName, std::size_t row, std::size_t field,
                   const std::string& text)
    : Error(placeOf(fileName, row, field) + " " + text), m_row(row), m_field(field) {}

std::string quotedValue(const std::string& utf8) {
    constexpr std::size_t kMostShown = 40;
    std::string out = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes belong to the character before them.
        if ((c & 0xC0) != 0x80 && characters++ == kMostShown) {
            out += "...";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace zub
