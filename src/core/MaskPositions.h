// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// How a mask is read, once for the entry fields' engine and the check alike.
//
// A mask such as "!999\-A;1;_" has, before its first ";", one position per
// character: "9" a digit, "A" a required letter or digit, "a" an optional
// letter or digit, "c" any character, "\x" the fixed character x, any other
// character itself as a fixed one. A "!" is no position: it makes a part that
// is set too short fill its positions from the right.

#include <string_view>

namespace zub {

struct MaskPosition {
    char kind;  // '9', 'A', 'a', 'c', or 0 for a fixed character
    char fixed; // the fixed character (kind 0)

    constexpr bool required() const { return kind == 'A'; }
};

// visit(MaskPosition) for each position of `mask`, in order; returns whether
// the mask fills from the right.
template <typename Visit> constexpr bool forEachMaskPosition(std::string_view mask, Visit&& visit) {
    mask = mask.substr(0, mask.find(';'));
    bool fillFromRight = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char m = mask[i];
        if (m == '!')
            fillFromRight = true;
        else if (m == '\\' && i + 1 < mask.size())
            visit(MaskPosition{0, mask[++i]});
        else if (m == '9' || m == 'A' || m == 'a' || m == 'c')
            visit(MaskPosition{m, 0});
        else
            visit(MaskPosition{0, m});
    }
    return fillFromRight;
}

// The number of positions, as wide as the field's text.
constexpr int maskWidth(std::string_view mask) {
    int width = 0;
    forEachMaskPosition(mask, [&](MaskPosition) { ++width; });
    return width;
}

// What a field reads with every position empty: spaces, the fixed
// characters where they stand.
constexpr bool isEmptyTextOf(std::string_view mask, std::string_view text) {
    std::size_t at = 0;
    bool same = true;
    forEachMaskPosition(mask, [&](MaskPosition p) {
        same = same && at < text.size() && text[at] == (p.kind ? ' ' : p.fixed);
        ++at;
    });
    return same && at == text.size();
}

} // namespace zub
