// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// One team's totals to its roster lines: who takes which slot of the team
// format's sections, each value in its column, and the header line.

#include "SeasonTeam.h"
#include "SeasonTotals.h"

namespace zub {

// Fills out.lines, out.leftOut and adds to out.findings. A value a column
// cannot hold or a name with no Windows-1252 form is an error, and a team
// with any error (its rows' ones included) gets no lines.
// With a fielding or appearances table among `read`, the batters get their
// positions (Pos, Gam-P), the starting nine cover the field, and with a
// fielding table the defense column holds errors under ERR. out.key is the
// team's key as the header writes it.
void buildRoster(const TeamTotals& team, const People& people, const TableColumns& tables,
                 const TablesRead& read, const BuildOptions& options, BuiltTeam& out);

} // namespace zub
