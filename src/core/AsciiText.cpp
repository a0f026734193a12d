// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "AsciiText.h"

#include <algorithm>

namespace zub {

namespace {

// Trims and compares byte strings without a locale: the comparisons fold both sides through lower,
// which shifts only A to Z.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view trimmed(std::string_view text, std::string_view around) {
    const std::size_t first = text.find_first_not_of(around);
    // An empty text, or one made up only of `around`, ends here; substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first kept index is 2 and the last 3, giving length 2.
    return text.substr(first, text.find_last_not_of(around) - first + 1);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    // The size test comes first because the unsigned subtraction would wrap around for a longer
    // `end`.
    return text.size() >= end.size() &&
           sameIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

} // namespace zub
