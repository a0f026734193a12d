// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the comparison needs of the team file's format, gathered once from
// its tables: each value column and its caption for batters and pitchers,
// the sections' header words and which of them open pitchers, the slot
// number's width, the team header's four fields in line 1 and the defense
// word's place. The rest of the comparison reads only this.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// A run of characters of a line, from 1 and inclusive, and what a message
// calls it.
struct DiffColumns {
    std::string caption;
    std::size_t first = 0;
    std::size_t last = 0;
};

// What a line is, by its first character and the section it stands in.
enum class LineKind : std::uint8_t {
    Batter,    // a player line of the starting batters or the bench
    Pitcher,   // a player line of the pitchers
    FirstLine, // line 1 when it begins with "*": the team header
    Header,    // any other line beginning with "*"
};

inline bool isPlayer(LineKind kind) {
    return kind == LineKind::Batter || kind == LineKind::Pitcher;
}

struct DiffSection {
    std::string word;         // the header line's first word ("*Pitchers")
    bool pitchers = false;    // its player lines are pitchers
    bool defenseWord = false; // the header line carries the defense word
};

struct DiffLayout {
    std::size_t slotWidth = 0;
    char headerMark = 0;             // the first character of a section header line
    DiffColumns name;                // the player's name
    std::vector<DiffColumns> batter; // value columns by position, the name among them
    std::vector<DiffColumns> pitcher;
    std::vector<DiffColumns> firstLine;     // the team header fields and the defense word
    std::vector<DiffColumns> defenseHeader; // a section header line that carries the word
    std::vector<DiffSection> sections;      // the header lines after line 1

    // The section a header line's first word opens; null for a word the
    // layout does not know.
    const DiffSection* section(std::string_view word) const;
    // The named columns of a line of `kind`; a header's first word says
    // whether it carries the defense word. Everything else of the line is
    // compared as bytes.
    const std::vector<DiffColumns>& columns(LineKind kind, std::string_view word) const;

    bool isHeader(std::string_view line) const {
        return !line.empty() && line.front() == headerMark;
    }
    // The part of a player line's name, or of its slot number, that the
    // line reaches.
    std::string_view nameIn(std::string_view line) const {
        if (line.size() < name.first)
            return {};
        return line.substr(name.first - 1, name.last - name.first + 1);
    }
    std::string_view slotIn(std::string_view line) const { return line.substr(0, slotWidth); }
    // Whether the slot place holds a slot number: digits, as the blank
    // roster writes them.
    bool numbered(std::string_view line) const {
        return line.size() >= slotWidth &&
               slotIn(line).find_first_not_of("0123456789") == std::string_view::npos;
    }
};

const DiffLayout& diffLayout();

// A header line's first word: up to its first space.
inline std::string_view firstWordOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

} // namespace zub
