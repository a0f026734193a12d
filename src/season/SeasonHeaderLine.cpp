// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonHeaderLine.h"

#include "Cp1252.h"
#include "StatsNames.h"
#include "TeamFormat.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace zub {

namespace {

// A header field's text cut to its columns and padded with spaces, a number
// to the right, over the field's columns of line 0.
void putHeaderField(std::string& line, TeamHeaderField field, std::string text) {
    const HeaderFieldFormat& format = kTeamHeaderFields[field];
    const auto width = static_cast<std::size_t>(format.columns.width());
    text.resize(std::min(text.size(), width));
    const std::string pad(width - text.size(), ' ');
    line.replace(static_cast<std::size_t>(format.columns.first - 1), width,
                 format.kind == ValueKind::Number ? pad + text : text + pad);
}

// The first letter of lgID or divID ("AL" -> "A"); anything else stays blank.
std::string firstLetter(std::string_view text) {
    if (text.empty() || !isAsciiLetterOrDigit(text[0]))
        return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
}

} // namespace

bool putTeamHeader(std::string& line, const TeamKey& key) {
    const auto teamWidth =
        static_cast<std::size_t>(kTeamHeaderFields[kTeamCodeField].columns.width());
    const std::string code = key.name.empty() ? key.team : teamCodeFromName(key.name);
    const std::optional<std::string> team = toRosterBytes(code, teamWidth);
    putHeaderField(line, kLeagueField, firstLetter(key.league));
    putHeaderField(line, kDivisionField, firstLetter(key.division));
    putHeaderField(line, kYearField, key.year ? std::to_string(*key.year) : "");
    putHeaderField(line, kTeamCodeField, team.value_or(std::string()));
    return team.has_value();
}

} // namespace zub
