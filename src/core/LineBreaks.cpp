// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineBreaks.h"

#include <algorithm>
#include <bit>

namespace zub {

// Scans 64 bytes at a time; bit i of the mask stands for byte i, so the lowest set bit is the
// first hit: base 64 with mask 0b1000 gives 67.
std::size_t nextLineBreak(std::string_view text, std::size_t from) {
    for (std::size_t base = from; base < text.size(); base += 64) {
        const std::size_t n = std::min<std::size_t>(64, text.size() - base);
        if (const std::uint64_t bits = lineBreakBits(text.data() + base, n))
            return base + static_cast<std::size_t>(std::countr_zero(bits));
    }
    return text.size();
}

} // namespace zub
