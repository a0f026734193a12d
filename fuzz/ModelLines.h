// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The team file's cutting rules, one character at a time, as the fuzz
// targets' plain model of the reader: the text ends at its first NUL; a line
// runs to the next CR, LF or the end; then one CR and one LF are skipped if
// they follow.

#include <algorithm>
#include <string_view>
#include <vector>

inline std::vector<std::string_view> modelLines(std::string_view text) {
    std::vector<std::string_view> lines;
    const std::size_t end = std::min(text.size(), text.find('\0'));
    std::size_t i = 0;
    while (i < end) {
        std::size_t j = i;
        while (j < end && text[j] != '\r' && text[j] != '\n')
            ++j;
        lines.push_back(text.substr(i, j - i));
        i = j;
        if (i < end && text[i] == '\r')
            ++i;
        if (i < end && text[i] == '\n')
            ++i;
    }
    return lines;
}
