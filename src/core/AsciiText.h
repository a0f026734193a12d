// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Text as the tables' captions and fields are compared: spaces around a
// value are no part of it, and a caption matches whatever the case of its
// ASCII letters. Bytes beyond ASCII compare as themselves (UTF-8 or
// Windows-1252 alike).

#include <string_view>

namespace zub {

// `text` without the characters of `around` at its ends.
std::string_view trimmed(std::string_view text, std::string_view around = " ");

// Whether `a` and `b` are the same text but for the case of ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);
// Whether `text` ends in `end` but for the case of ASCII letters (a file
// name's extension).
bool endsWithIgnoringCase(std::string_view text, std::string_view end);
// Whether `a` comes before `b`, byte by byte, ASCII letters taken as lower
// case.
bool lessIgnoringCase(std::string_view a, std::string_view b);

} // namespace zub
