// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A generated databank folder for the season build benchmarks: the six
// tables the databank publishes (Batting, Pitching, Fielding, Appearances,
// Teams, People), ordered by year as the databank orders them, season after
// season of 30 teams. A team-year has 25 batters and 12 pitchers (who bat
// too), each batter playing one to three positions; players stay with a
// team for years, so the people table holds far fewer rows than the rest.

#include <string>
#include <vector>

namespace zub::bench {

inline constexpr int kDatabankFirstYear = 1901;
inline constexpr int kDatabankTeams = 30;

// Writes the six tables into `folder` (made if missing) for `seasons`
// seasons from the first. Gives their paths.
std::vector<std::string> writeDatabankFolder(const std::string& folder, int seasons);

} // namespace zub::bench
