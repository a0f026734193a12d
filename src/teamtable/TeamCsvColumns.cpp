// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsvColumns.h"

#include <stdexcept>

namespace zub::teamcsv {

namespace {

// What kind of value an entry field holds, from its mask.
PlayerStep::Kind kindOf(const FieldLayout& field) {
    if (field.mask == kGamPMask)
        return PlayerStep::GamP;
    if (field.number == 2 || field.number == 23)
        return PlayerStep::Text;
    if (field.width == 1)
        return PlayerStep::Char;
    return PlayerStep::Number;
}

std::vector<PlayerStep> stepsOf(bool pitcher) {
    std::vector<PlayerStep> steps;
    for (const PlayerColumn& pc : kPlayerColumns) {
        const int number = pitcher ? pc.pitcherField : pc.batterField;
        if (number == 0) {
            steps.push_back({pc.column, PlayerStep::Empty, 0, 0});
            const int other = pitcher ? pc.batterField : pc.pitcherField;
            if (kindOf(fieldLayout(other)) == PlayerStep::GamP)
                steps.push_back({pc.column + 1, PlayerStep::Empty, 0, 0});
            continue;
        }
        const FieldLayout& field = fieldLayout(number);
        const Columns& columns = pitcher ? field.pitcher : field.batter;
        if (columns.last - columns.first + 1 != field.width)
            throw std::logic_error("a player column is not as wide as its entry field");
        steps.push_back({pc.column, kindOf(field), static_cast<std::uint8_t>(columns.first - 1),
                         static_cast<std::uint8_t>(field.width)});
    }
    for (const std::size_t column : {kLeague, kDivision, kYear, kTeam})
        steps.push_back({column, PlayerStep::Empty, 0, 0});
    return steps;
}

} // namespace

const std::vector<PlayerStep>& playerSteps(bool pitcher) {
    static const std::array<std::vector<PlayerStep>, 2> steps{stepsOf(false), stepsOf(true)};
    return steps[pitcher];
}

} // namespace zub::teamcsv
