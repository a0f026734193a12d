// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The layout a team file is checked against, in the shape the check walks:
// each character's form, each section's header line, each slot's text. It is
// worked out once from the team format's tables (TeamFormat.h) and the blank
// roster's slot numbers; the masks are read as the entry fields read them
// (MaskPositions.h).

#include "TeamFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// What a character of a line may hold, by its place.
enum class CharForm : std::uint8_t {
    Blank,   // no column of the layout: a space
    Slot,    // the slot number: a digit
    Digit,   // "9": a digit or a space
    Alnum,   // "A" or "a": a letter, a digit or a space
    Any,     // "c"
    Literal, // a fixed character of the mask ("-" of Gam-P)
};

// One value column of a player line with the form of each of its characters,
// taken from its mask.
struct ValueColumn {
    Columns columns;
    std::string_view caption;
    std::string forms;    // a CharForm a character
    std::string literals; // the fixed character where forms says Literal
    std::string required; // 1 where the mask asks for a character ("A")
    std::string_view emptyText;

    std::size_t width() const { return forms.size(); }
    // All spaces, or the text an empty field shows ("   - ").
    bool blank(std::string_view value) const;
};

struct PlayerLayout {
    bool pitcher = false;
    std::size_t length = 0;    // of a blank line of the layout
    std::size_t leastRead = 0; // the shortest line the entry reads
    std::vector<ValueColumn> columns;
    std::string forms; // the CharForm of every character of a blank line
    int name = -1;     // indexes into columns
    int innings = -1;
    int era = -1;
};

struct Section {
    std::string header; // the blank roster's header line
    std::string word;   // its first word ("*Pitchers"); empty for line 1
    std::string label;  // for messages
    std::size_t players = 0;
    int firstSlot = 0;
    bool pitcher = false;
    bool defenseWord = false; // the header carries the defense word
};

// A run of characters of line 1, from 1 and inclusive.
struct HeaderPlace {
    std::string_view caption;
    std::string_view mask;
    int first = 0;
    int last = 0;
};

struct TeamLayout {
    std::vector<Section> sections; // in file order, the first opened by line 1
    PlayerLayout batter;
    PlayerLayout pitcher;
    std::size_t slotWidth = 0;
    std::vector<std::string> slotTexts;    // slot n at [n], as the blank roster writes it
    std::vector<bool> pitcherSlot;         // by slot number
    std::array<HeaderPlace, 4> teamHeader; // league, division, year, team code
    int defenseFirst = 0;                  // the defense word in line 1 and *Bench
    int defenseLast = 0;
    std::array<std::string, 2> defenseWords;

    const PlayerLayout& player(bool isPitcher) const { return isPitcher ? pitcher : batter; }
    int lastSlot() const { return static_cast<int>(slotTexts.size()) - 1; }
};

const TeamLayout& teamLayout();

// Small helpers on a line's columns; a line must reach a column before its
// value is taken.
inline bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

inline std::string columnsText(const Columns& columns) {
    std::string text = "(" + std::to_string(columns.first);
    if (columns.last != columns.first)
        text += "-" + std::to_string(columns.last);
    return text + ")";
}

inline std::string_view valueOf(std::string_view line, const Columns& columns) {
    return line.substr(static_cast<std::size_t>(columns.first - 1),
                       static_cast<std::size_t>(columns.last - columns.first + 1));
}

inline bool reaches(std::string_view line, const Columns& columns) {
    return line.size() >= static_cast<std::size_t>(columns.last);
}

// The form of a mask's positions: "!999\-A;1;_" gives Digit x3, Literal '-',
// Alnum (required).
void maskForms(std::string_view mask, std::string& forms, std::string& literals,
               std::string& required);

} // namespace zub
