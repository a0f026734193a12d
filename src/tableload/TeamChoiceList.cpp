// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamChoiceList.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zub {

namespace {

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through as they are,
// whatever the locale.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool containsWithoutCase(std::string_view text, std::string_view word) {
    const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                   [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return found != text.end();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string lineText(const TeamKey& key) {
    std::vector<std::string> parts;
    if (key.year)
        parts.push_back(std::to_string(*key.year));
    if (!key.team.empty())
        parts.push_back(key.team);
    if (!key.name.empty())
        parts.push_back(key.name);
    // League and division form one part, joined by a single space, while parts stand two spaces
    // apart: "NL" with "E" gives "NL East". Either may be missing.
    std::string league = key.league;
    if (!key.division.empty())
        league += (league.empty() ? "" : " ") + divisionName(key.division);
    if (!league.empty())
        parts.push_back(std::move(league));
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "  ") + part;
    return text;
}

} // namespace

std::string divisionName(std::string_view division) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNames{
        {{"E", "East"}, {"C", "Central"}, {"W", "West"}}};
    for (const auto& [code, name] : kNames)
        if (division == code)
            return std::string(name);
    return std::string(division);
}

std::vector<TeamChoiceLine> teamChoiceLines(std::vector<TeamKey> teams) {
    // The builder gives them by year and then team: the seasons go in
    // reverse, each season's teams stay in order.
    std::stable_sort(teams.begin(), teams.end(), [](const TeamKey& a, const TeamKey& b) {
        // A key with a year sorts before one without. Two keys without a year compare as equal and
        // keep their order, so 1984, none, 1985 becomes 1985, 1984, none.
        if (a.year.has_value() != b.year.has_value())
            return a.year.has_value();
        return a.year && *a.year > *b.year;
    });
    std::vector<TeamChoiceLine> lines;
    lines.reserve(teams.size());
    for (TeamKey& key : teams) {
        // The text is made before the key is moved into the line; the other way round it would be
        // read from a moved-from key.
        std::string text = lineText(key);
        lines.push_back({std::move(key), std::move(text)});
    }
    return lines;
}

// Words may match in any order and anywhere in the line, even inside a word: "chi 84" keeps "1984
// CHN  Chicago Cubs  NL East".
bool matchesTeamFilter(std::string_view line, std::string_view filter) {
    std::size_t at = 0;
    while (at < filter.size()) {
        while (at < filter.size() && isSpace(filter[at]))
            ++at;
        std::size_t end = at;
        while (end < filter.size() && !isSpace(filter[end]))
            ++end;
        // After trailing spaces end equals at, and there is no word left to test. So a filter of
        // spaces alone keeps every line, as an empty one does.
        if (end > at && !containsWithoutCase(line, filter.substr(at, end - at)))
            return false;
        at = end;
    }
    return true;
}

// Gives indexes rather than copies, so a row picked from the narrowed list leads back to its key
// in `lines`. They hold only while `lines` keeps its order.
std::vector<std::size_t> filterTeamChoice(const std::vector<TeamChoiceLine>& lines,
                                          std::string_view filter) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (matchesTeamFilter(lines[i].text, filter))
            kept.push_back(i);
    return kept;
}

} // namespace zub
