// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The teams a statistics table holds as the window lists them to choose
// from, one line each, and the rule by which typing narrows the list.

#include "SeasonTeam.h"

#include <string>
#include <string_view>
#include <vector>

namespace zub {

struct TeamChoiceLine {
    TeamKey key;
    // UTF-8: "1984  CHN  Chicago Cubs  NL East" — year, team code, name,
    // league and division, each part only where the tables give it.
    std::string text;
};

// One line per team, newest season first, teams of a season by code; a team
// without a year comes last.
std::vector<TeamChoiceLine> teamChoiceLines(std::vector<TeamKey> teams);

// The division as a reader says it ("E" is "East"); another code as it is.
std::string divisionName(std::string_view division);

// Whether a line holds every word of the filter (split at spaces), without
// regard to ASCII letter case. An empty filter keeps every line.
bool matchesTeamFilter(std::string_view line, std::string_view filter);

// The lines (their indexes in `lines`) that the filter keeps, in order.
std::vector<std::size_t> filterTeamChoice(const std::vector<TeamChoiceLine>& lines,
                                          std::string_view filter);

} // namespace zub
