// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The team file's format, written down once: its sections and their header
// lines, the slots each section holds, the length of a player line, the team
// header's fields in line 0, the defense word's place, and every value column
// of a player line with its caption, mask and kind. The blank roster, the
// team header, the defense toggle, the entry fields, the team table, the check
// and the season build all read their layout from these tables.

#include "MaskPositions.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zub {

// A run of characters of a line, 1-based and inclusive.
struct Columns {
    int first = 0; // 0: the layout has no such column
    int last = 0;
    // The column is read and written only when the line reaches its last
    // character (the later Gam-P values of a batter, HC of a pitcher).
    bool optional = false;

    constexpr bool exists() const { return first > 0; }
    constexpr int width() const { return last - first + 1; }
    // Whether a line of `length` characters holds the column: a column that
    // is not optional always counts, and a line too short for it is an error.
    constexpr bool inLineOf(int length) const { return !optional || length >= last; }
};

// ---- Lines and sections -------------------------------------------------

// Every player line begins with its slot number, in two digits.
inline constexpr Columns kSlotColumns{1, 2};
inline constexpr int kBatterLineLength = 98;
inline constexpr int kPitcherLineLength = 81;

// A section of the roster: its header line, then one player line a slot.
// The header line is its word, spaces, and from `headingsColumn` on the
// column headings.
struct SectionFormat {
    std::string_view word;  // "*Pitchers"; line 0 opens the first section with "*"
    std::string_view label; // for messages
    std::string_view headings;
    int headingsColumn;
    int firstSlot;
    int slotCount;
    bool pitcher;
    bool defenseWord; // the headings carry the defense word
};

inline constexpr std::string_view kBatterHeadings =
    "AB Hit  2B  3B  HR  BB  SO RBI B DEF SB CS Gam Gam-P Gam-P Gam-P Gam-P";
inline constexpr std::string_view kPitcherHeadings =
    "Inn Hit  2B  3B  HR  BB  SO ERA T   W  L  S Gam  St";

// clang-format off
inline constexpr std::array<SectionFormat, 3> kSections{{
    // word,       label,                  headings,         from, first slot, slots, pitcher, defense
    {"*",          "the starting batters", kBatterHeadings,  29,   1,          9,     false,   true},
    {"*Pitchers",  "*Pitchers",            kPitcherHeadings, 28,   10,         14,    true,    false},
    {"*Bench",     "*Bench",               kBatterHeadings,  29,   24,         11,    false,   true},
}};
// clang-format on

inline constexpr const SectionFormat& kStartersSection = kSections[0];
inline constexpr const SectionFormat& kPitchersSection = kSections[1];
inline constexpr const SectionFormat& kBenchSection = kSections[2];
inline constexpr int kLastSlot = kBenchSection.firstSlot + kBenchSection.slotCount - 1;

// The defense word: "DEF" until the user switches it to "ERR", in line 0 and
// in the other batter header lines, over the batter's DEF column.
inline constexpr Columns kDefenseColumns{62, 64};
inline constexpr std::array<std::string_view, 2> kDefenseWords{"DEF", "ERR"};
// The lines besides line 0 whose word the toggle switches, by their first
// three characters: the "*Bench" header, and any loaded line that begins
// with an asterisk, a space and a capital B.
inline constexpr std::array<std::string_view, 2> kDefenseLineStarts{"* B", "*Be"};

// What a column holds: a right-aligned number, a text (the name), one letter
// or digit, or a Gam-P pair (a count of games and a position, "123-A").
enum class ValueKind { Number, Text, Letter, GamP };

// ---- The team header in line 0 --------------------------------------------

struct HeaderFieldFormat {
    std::string_view caption;
    std::string_view mask;
    std::string_view emptyText; // what the field reads with every position empty
    Columns columns;
    ValueKind kind;
};

// clang-format off
inline constexpr std::array<HeaderFieldFormat, 4> kTeamHeaderFields{{
    {"Lg",        "!a;1;_",            " ",            {2, 2},   ValueKind::Letter},
    {"Div",       "!a;1;_",            " ",            {10, 10}, ValueKind::Letter},
    {"Year",      "!9999;1;_",         "    ",         {11, 14}, ValueKind::Number},
    {"Team Code", "!aaaaaaaaaaaa;1;_", "            ", {16, 27}, ValueKind::Text},
}};
// clang-format on
enum TeamHeaderField { kLeagueField, kDivisionField, kYearField, kTeamCodeField };

// ---- The value columns of a player line -------------------------------------

struct ValueFormat {
    std::string_view batterCaption;
    std::string_view pitcherCaption;
    std::string_view mask;
    std::string_view emptyText; // what the field reads with every position empty
    ValueKind kind;
    Columns batter; // {}: a batter line has no such column
    Columns pitcher;
};

inline constexpr std::string_view kGamPMask = "!999\\-A;1;_";

// clang-format off
inline constexpr std::array<ValueFormat, 21> kPlayerValues{{
    // batter/pitcher caption, mask,             empty text,            kind,    batter,         pitcher
    {"Pos",   "Pos",   "!99;1;_",                 "  ",                 ValueKind::Number, {7, 8},   {7, 8}},
    {"Name",  "Name",  "!cccccccccccccccccc;1;_", "                  ", ValueKind::Text,   {10, 27}, {10, 27}},
    {"AB",    "INN",   "!999;1;_",                "   ",                ValueKind::Number, {28, 30}, {28, 30}},
    {"H",     "H",     "!999;1;_",                "   ",                ValueKind::Number, {32, 34}, {32, 34}},
    {"2B",    "2B",    "!999;1;_",                "   ",                ValueKind::Number, {36, 38}, {36, 38}},
    {"3B",    "3B",    "!999;1;_",                "   ",                ValueKind::Number, {40, 42}, {40, 42}},
    {"HR",    "HR",    "!999;1;_",                "   ",                ValueKind::Number, {44, 46}, {44, 46}},
    {"BB",    "BB",    "!999;1;_",                "   ",                ValueKind::Number, {48, 50}, {48, 50}},
    {"SO",    "SO",    "!999;1;_",                "   ",                ValueKind::Number, {52, 54}, {52, 54}},
    {"RBI",   "ERA",   "!999;1;_",                "   ",                ValueKind::Number, {56, 58}, {56, 58}},
    {"B",     "T",     "!A;1;_",                  " ",                  ValueKind::Letter, {60, 60}, {60, 60}},
    {"DEF",   "W",     "!999;1;_",                "   ",                ValueKind::Number, {62, 64}, {62, 64}},
    {"SB",    "L",     "!999;1;_",                "   ",                ValueKind::Number, {65, 67}, {65, 67}},
    {"CS",    "S",     "!999;1;_",                "   ",                ValueKind::Number, {68, 70}, {68, 70}},
    {"Gam",   "Gam",   "!999;1;_",                "   ",                ValueKind::Number, {72, 74}, {72, 74}},
    {"ST",    "ST",    "!999;1;_",                "   ",                ValueKind::Number, {},       {76, 78}},
    {"HC",    "HC",    "!A;1;_",                  " ",                  ValueKind::Letter, {},       {81, 81, true}},
    {"Gam-P", "Gam-P", kGamPMask,                 "   - ",              ValueKind::GamP,   {76, 80}, {}},
    {"Gam-P", "Gam-P", kGamPMask,                 "   - ",              ValueKind::GamP,   {82, 86, true}, {}},
    {"Gam-P", "Gam-P", kGamPMask,                 "   - ",              ValueKind::GamP,   {88, 92, true}, {}},
    {"Gam-P", "Gam-P", kGamPMask,                 "   - ",              ValueKind::GamP,   {94, 98, true}, {}},
}};
// clang-format on

// The rows of kPlayerValues by what they hold, for the places that name one.
// clang-format off
enum PlayerValue {
    kPosValue, kNameValue, kAtBatsValue, kHitsValue, kDoublesValue, kTriplesValue, kHomeRunsValue,
    kWalksValue, kStrikeOutsValue, kRbiValue, kHandValue, kDefenseValue, kStolenBasesValue,
    kCaughtStealingValue, kGamesValue, kStartsValue, kHcValue,
    kGamP1Value, kGamP2Value, kGamP3Value, kGamP4Value,
};
// clang-format on

constexpr const Columns& columnsOf(const ValueFormat& value, bool pitcher) {
    return pitcher ? value.pitcher : value.batter;
}
constexpr std::string_view captionOf(const ValueFormat& value, bool pitcher) {
    return pitcher ? value.pitcherCaption : value.batterCaption;
}
constexpr int lineLength(bool pitcher) {
    return pitcher ? kPitcherLineLength : kBatterLineLength;
}

// The row a kind of player's caption names; nullptr for none.
constexpr const ValueFormat* valueOf(std::string_view caption, bool pitcher) {
    for (const ValueFormat& value : kPlayerValues)
        if (columnsOf(value, pitcher).exists() && captionOf(value, pitcher) == caption)
            return &value;
    return nullptr;
}

// ---- What the tables promise each other -------------------------------------

namespace formatcheck {
constexpr bool fits(std::string_view mask, std::string_view emptyText, const Columns& c) {
    return isEmptyTextOf(mask, emptyText) && (!c.exists() || c.width() == maskWidth(mask));
}
constexpr bool valuesFit() {
    for (const ValueFormat& v : kPlayerValues)
        if (!fits(v.mask, v.emptyText, v.batter) || !fits(v.mask, v.emptyText, v.pitcher) ||
            v.batter.last > kBatterLineLength || v.pitcher.last > kPitcherLineLength ||
            (v.kind == ValueKind::GamP) != (v.mask == kGamPMask))
            return false;
    for (const HeaderFieldFormat& h : kTeamHeaderFields)
        if (!fits(h.mask, h.emptyText, h.columns))
            return false;
    return kDefenseColumns.first == kPlayerValues[kDefenseValue].batter.first &&
           kDefenseColumns.width() == static_cast<int>(kDefenseWords[0].size());
}
constexpr bool sectionsFollow() {
    int next = 1;
    for (const SectionFormat& s : kSections) {
        if (s.firstSlot != next || static_cast<int>(s.word.size()) >= s.headingsColumn ||
            (s.defenseWord &&
             s.headings.substr(static_cast<std::size_t>(kDefenseColumns.first - s.headingsColumn),
                               kDefenseWords[0].size()) != kDefenseWords[0]))
            return false;
        next += s.slotCount;
    }
    return next - 1 == kLastSlot && kLastSlot <= 99;
}
} // namespace formatcheck
static_assert(formatcheck::valuesFit(), "a value column disagrees with its mask or line");
static_assert(formatcheck::sectionsFollow(), "the sections' slots or headings disagree");

// ---- Lines made from the tables ---------------------------------------------

// A section's header line with `defenseWord` in place (its first three
// characters: a shorter word leaves the line shorter, as the editor always
// wrote it).
std::string sectionHeaderLine(const SectionFormat& section, std::string_view defenseWord);

} // namespace zub
