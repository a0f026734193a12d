// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A roster line as a row of a team's table.
#include "TeamCsvColumns.h"
#include "TeamCsvRow.h"
#include "Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace zub {

using namespace teamcsv;

namespace {

// ---- A line's columns as values (writing) ----

// Spaces: empty. Right-aligned digits without a leading zero (but "0"): the
// number, which a spreadsheet keeps as it is.
bool numberValue(std::string_view text, std::string& out) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    if (first == text.size()) {
        out.clear();
        return true;
    }
    const std::string_view digits = text.substr(first);
    for (const char c : digits)
        if (!isDigit(c))
            return false;
    if (digits.size() > 1 && digits[0] == '0')
        return false;
    out.assign(digits);
    return true;
}

// A space: empty; a letter or a digit: itself.
bool charValue(char c, std::string& out) {
    if (c == ' ')
        out.clear();
    else if (isAsciiLetterOrDigit(c))
        out.assign(1, c);
    else
        return false;
    return true;
}

// What a spreadsheet may take for the start of a formula at the start of a
// cell, and run (CSV injection): a text that begins with one goes whole
// between bars instead, where the bar comes first.
constexpr std::string_view kFormulaStarts = "=+-@\t\r\n";

// Text padded with spaces on the right: the text without them. It must not
// begin with a space (stripped on the way back) nor look like a formula or
// a number to a spreadsheet, so it has a letter, and no control character a
// spreadsheet might drop.
bool textValue(std::string_view text, std::string& out, bool mayBeEmpty) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) {
        out.clear();
        return mayBeEmpty;
    }
    text = text.substr(0, end + 1);
    if (text[0] == ' ' || kFormulaStarts.find(text[0]) != std::string_view::npos)
        return false;
    bool letter = false;
    for (const char c : text) {
        if (isControlOrUndefined(c))
            return false;
        letter = letter || isLetter(c);
    }
    if (!letter)
        return false;
    out.clear();
    appendCp1252AsUtf8(out, text);
    return true;
}

bool playerValues(std::string_view line, bool pitcher, std::vector<std::string>& row) {
    if (line.size() != playerLineLength(pitcher) || !isDigit(line[0]) || !isDigit(line[1]))
        return false;
    row[kSlot].assign(line.substr(line[0] == '0' ? 1 : 0, line[0] == '0' ? 1 : 2));
    for (const PlayerStep& step : playerSteps(pitcher)) {
        const std::string_view text = line.substr(step.first, step.width);
        std::string& value = row[step.column];
        switch (step.kind) {
        case PlayerStep::Empty:
            break;
        case PlayerStep::Number:
            if (!numberValue(text, value))
                return false;
            break;
        case PlayerStep::Text:
            if (!textValue(text, value, true))
                return false;
            break;
        case PlayerStep::Char:
            if (!charValue(text[0], value))
                return false;
            break;
        case PlayerStep::GamP:
            // "  3-4" as a count and a position apart, so that no spreadsheet
            // sees a date in it.
            if (text == "     ")
                break;
            if (text[3] != '-' || text[4] == ' ' || !charValue(text[4], row[step.column + 1]) ||
                !numberValue(text.substr(0, 3), value))
                return false;
            break;
        }
    }
    return true;
}

// Where a player line holds no value: the import leaves the blank line's
// spaces there, so a line goes as values only with spaces in these stretches.
// Each value is already in the one form the import writes it back in
// (numbers right-aligned without leading zeros, text without a leading space
// or a byte the way back changes), so with these the row gives the line back.
struct Gap {
    std::size_t first;
    std::size_t size;
};
const std::vector<Gap>& playerGaps(bool pitcher) {
    static const auto gaps = [] {
        std::array<std::vector<Gap>, 2> out;
        for (const bool p : {false, true}) {
            std::vector<bool> value(playerLineLength(p), false);
            value[0] = value[1] = true; // the slot
            for (const PlayerStep& step : playerSteps(p)) {
                if (step.kind == PlayerStep::Empty)
                    continue;
                if (step.first + step.width > value.size())
                    throw std::logic_error("a player column goes past the blank line");
                std::fill_n(value.begin() + step.first, step.width, true);
            }
            for (std::size_t at = 0; at < value.size();) {
                if (value[at]) {
                    ++at;
                    continue;
                }
                const std::size_t first = at;
                while (at < value.size() && !value[at])
                    ++at;
                out[p].push_back({first, at - first});
            }
            out[p].shrink_to_fit();
        }
        return out;
    }();
    return gaps[pitcher];
}

bool spacesBetweenValues(std::string_view line, bool pitcher) {
    for (const Gap& gap : playerGaps(pitcher))
        if (line.substr(gap.first, gap.size).find_first_not_of(' ') != std::string_view::npos)
            return false;
    return true;
}

// The team line goes as values when it is the blank roster's but for its
// values: the import writes those into the blank roster's line.
bool teamValues(std::string_view line, std::vector<std::string>& row) {
    static const std::array<std::string, 2> blank{firstHeaderLine(std::string(kDefenseWords[0])),
                                                  firstHeaderLine(std::string(kDefenseWords[1]))};
    if (line.size() != blank[0].size())
        return false;
    const std::string_view word =
        line.substr(kDefenseColumns.first - 1, static_cast<std::size_t>(kDefenseColumns.width()));
    if (word != kDefenseWords[0] && word != kDefenseWords[1])
        return false;
    // Every character outside the values as the blank line has it.
    static const std::vector<bool> isValue = [] {
        std::vector<bool> out(blank[0].size(), false);
        for (const HeaderColumn& hc : kHeaderColumns)
            std::fill_n(out.begin() + (hc.first - 1), hc.width, true);
        return out;
    }();
    const std::string& theBlank = blank[word == kDefenseWords[1]];
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!isValue[i] && line[i] != theBlank[i])
            return false;
    row[kDefense].assign(word);
    for (const HeaderColumn& hc : kHeaderColumns) {
        const std::string_view text = line.substr(hc.first - 1, hc.width);
        std::string& value = row[hc.column];
        // A one-character field (league, division) as a letter or a digit.
        const bool ok = hc.column == kTeam   ? textValue(text, value, true)
                        : hc.column == kYear ? numberValue(text, value)
                                             : text.size() == 1 && charValue(text[0], value);
        if (!ok)
            return false;
    }
    return true;
}

bool benchValues(std::string_view line, std::vector<std::string>& row) {
    for (const std::string_view word : kDefenseWords) {
        if (line == benchHeaderLine(std::string(word))) {
            row[kDefense] = word;
            return true;
        }
    }
    return false;
}

} // namespace

const std::array<std::string_view, kTeamCsvColumns>& teamCsvHeader() {
    return kHeader;
}

TeamRowKind TeamRowKinds::next(std::string_view line) {
    const bool first = m_index++ == 0;
    if (line.starts_with('*')) {
        if (first)
            return TeamRowKind::Team;
        if (line.starts_with(kPitchersSection.word)) {
            m_pitchers = true;
            return TeamRowKind::Pitchers;
        }
        if (line.starts_with(kBenchSection.word)) {
            m_pitchers = false;
            return TeamRowKind::Bench;
        }
        return TeamRowKind::Line;
    }
    return m_pitchers ? TeamRowKind::Pitcher : TeamRowKind::Batter;
}

void teamLineToRow(std::string_view line, TeamRowKind kind, std::vector<std::string>& row) {
    row.resize(kTeamCsvColumns);
    for (std::string& field : row)
        field.clear();
    row[kKind] = kKindNames[static_cast<int>(kind)];
    bool asValues = false;
    switch (kind) {
    case TeamRowKind::Team:
        asValues = teamValues(line, row);
        break;
    case TeamRowKind::Pitchers:
        asValues = line == pitcherHeaderLine();
        break;
    case TeamRowKind::Bench:
        asValues = benchValues(line, row);
        break;
    case TeamRowKind::Batter:
    case TeamRowKind::Pitcher: {
        const bool pitcher = kind == TeamRowKind::Pitcher;
        asValues = playerValues(line, pitcher, row) && spacesBetweenValues(line, pitcher);
        break;
    }
    case TeamRowKind::Line:
        break;
    }
    // The values stand only where they give the line back exactly, each
    // check above made for that; the tests and the fuzz target hold them to it.
    if (asValues)
        return;
    for (std::size_t column = kSlot; column < kLine; ++column)
        row[column].clear();
    row[kLine] = "|";
    appendCp1252AsUtf8(row[kLine], line);
    row[kLine] += '|';
}

} // namespace zub
