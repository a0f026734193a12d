// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "FieldPositions.h"

#include "AsciiText.h"

namespace zub {

namespace {

// Each league's seasons with a designated hitter, first and last year (0:
// still). The one place the rule is written.
struct DesignatedHitterSeasons {
    std::string_view league;
    int first;
    int last;
};
constexpr DesignatedHitterSeasons kDesignatedHitterSeasons[] = {
    {"AL", 1973, 0},
    {"NL", 2020, 2020},
    {"NL", 2022, 0},
};

} // namespace

std::optional<FieldPosition> positionOfFielding(std::string_view pos) {
    pos = trimmed(pos, " \t");
    for (const FieldPositionFormat& f : kFieldPositions)
        if (!f.fielding.empty() && sameIgnoringCase(f.fielding, pos))
            return f.position;
    return std::nullopt;
}

bool usedDesignatedHitter(std::optional<int> year, std::string_view league) {
    if (!year)
        return false;
    league = trimmed(league, " \t");
    for (const DesignatedHitterSeasons& s : kDesignatedHitterSeasons)
        if (sameIgnoringCase(s.league, league) && *year >= s.first &&
            (s.last == 0 || *year <= s.last))
            return true;
    return false;
}

} // namespace zub
