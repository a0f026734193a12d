// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "IntConv.h"

#include "Errors.h"

#include <cstdint>
#include <limits>
#include <string>

namespace zub {

// Reads text as an int in one pass: strToInt skips spaces, takes the sign and prefix, then adds up
// digits through digitValue. A character that is no digit gives 99, above either base, so one
// comparison refuses both stray characters and a hex letter in a decimal number. "$1F" gives 1 *
// 16 + 15 = 31.
static int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

int strToInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left after the spaces, sign and prefix, so "", "-" and "0x" are refused instead
    // of read as 0.
    if (i == n)
        throw EConvertError(std::string(text));

    // Accumulated as a magnitude so that the most negative integer still fits.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : static_cast<std::int64_t>(std::numeric_limits<int>::max());
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i]);
        if (d >= base)
            throw EConvertError(std::string(text));
        value = value * base + d;
        // Tested after each digit, so value is at most 2^31 when it is next multiplied and the
        // 64-bit sum cannot overflow.
        if (value > limit)
            throw EConvertError(std::string(text));
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace zub
