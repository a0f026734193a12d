// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Two team files compared by the layout (zub-team diff): what changed, by
// player and value, one finding a line of the second file, as compilers and
// diff tools write them ("b.dat:8: Sandberg, R: HR 19 → 20").
//
// Players are matched by name within their kind (LineMatch.h), so a player
// moved to another slot is one finding, "moved from slot 05 to 07"; a player
// only in the first file has left, one only in the second was added. For
// each pair every value that differs is named by its caption, line 1's team
// header by its fields and the defense word by itself, and everything the
// layout names no value for (the bytes between and after the values, the
// line's length and line end, what follows a NUL byte) is compared as bytes.
// So the comparison finds nothing exactly when the two files hold the same
// bytes.
//
// It holds the two texts as they are and a few bytes a line (LineMatch.h);
// findings go out as they are made, in the second file's line order.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zub {

struct DiffFinding {
    std::size_t line = 0; // of the second file, as its side numbers lines
    std::string text;
};

using DiffSink = std::function<void(const DiffFinding&)>;

// One file of a comparison: its bytes (a table's are those of the team file
// it describes), its name for messages, and the number its first line has
// there (a table's first team line is its second row).
struct TeamSide {
    std::string name;
    std::string_view bytes;
    std::size_t firstLine = 1;
};

// Compares `a` with `b`, each finding to `sink` in `b`'s line order; gives
// the number of findings. Throws Error for a text too large to compare.
std::size_t diffTeams(const TeamSide& a, const TeamSide& b, const DiffSink& sink);

// "FILE:LINE: text".
std::string formatDiffFinding(std::string_view fileName, const DiffFinding& finding);

} // namespace zub
