// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the season build's files share about reading a row: its fields
// trimmed, and a cap on the messages kept.

#include "AsciiText.h"
#include "Finding.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace zub::seasonrows {

// A table of bad rows would otherwise keep a message per row.
inline constexpr std::size_t kMostFindings = 100;

// Table fields come with spaces or tabs around them.
inline std::string_view trimmedField(std::string_view text) {
    return trimmed(text, " \t");
}

inline void keep(std::vector<Finding>& findings, std::size_t& leftOut, Finding finding) {
    if (findings.size() < kMostFindings)
        findings.push_back(std::move(finding));
    else
        ++leftOut;
}

} // namespace zub::seasonrows
