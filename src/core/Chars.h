// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Checked access to one character of a text by its position, counted from 1.
// A position outside the text is a "Range check error", never a silent read.

#include <string>
#include <string_view>

namespace zub {

char charAt(std::string_view text, int position);
void setCharAt(std::string& text, int position, char c);

// The characters from `first` to `last` (inclusive, 1-based), each checked in
// order, so the first missing one fails.
std::string charsAt(std::string_view text, int first, int last);

// Writes `value` over the text from position `first` on, one checked
// character at a time.
void putChars(std::string& text, int first, const std::string& value);

} // namespace zub
