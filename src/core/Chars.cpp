// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "Chars.h"

#include "Errors.h"

namespace zub {

// Reads and writes characters by one-based position; the range functions go through charAt and
// setCharAt, so every access is checked here first.
static void checkPosition(std::string_view text, int position) {
    // Zero needs the first test: it exceeds no size, yet would wrap around as an index.
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        throw ERangeError();
}

char charAt(std::string_view text, int position) {
    checkPosition(text, position);
    return text[static_cast<std::size_t>(position) - 1];
}

void setCharAt(std::string& text, int position, char c) {
    checkPosition(text, position);
    text[static_cast<std::size_t>(position) - 1] = c;
}

std::string charsAt(std::string_view text, int first, int last) {
    std::string out;
    // When `last` is below `first` nothing is read and the result is empty.
    for (int p = first; p <= last; ++p)
        out += charAt(text, p);
    return out;
}

void putChars(std::string& text, int first, const std::string& value) {
    // Characters written before a failing position stay written.
    for (std::size_t k = 0; k < value.size(); ++k)
        setCharAt(text, first + static_cast<int>(k), value[k]);
}

} // namespace zub
