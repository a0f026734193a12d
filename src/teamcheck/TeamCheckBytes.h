// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What a byte of a team file is, as the check sees it: a digit, a letter or
// digit (Windows-1252 letters too), a control character, or one of the
// bytes Windows-1252 leaves undefined.

#include "TeamCheckFindings.h"

#include <cstdint>
#include <string_view>

namespace zub {

enum ByteClass : std::uint8_t {
    kDigit = 1,
    kAlnum = 2,
    kControl = 4,
    kUndefined = 8,
};

std::uint8_t classOf(char c);

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tabs, other control characters and bytes Windows-1252 leaves undefined.
void checkBytes(std::string_view line, FindingSink& sink);

} // namespace zub
