// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The team header of a built roster: league, division, year and team code
// in line 0's fields.

#include "SeasonTeam.h"

#include <string>

namespace zub {

// Writes the key's fields over line 0: the first letters of its league and
// division, its year, and as the team code the teams table's name as ZUB's
// files write a team ("CUBS"), or without a name the table's team code.
// False, and the code left blank, when the code has no Windows-1252 form.
bool putTeamHeader(std::string& line, const TeamKey& key);

} // namespace zub
