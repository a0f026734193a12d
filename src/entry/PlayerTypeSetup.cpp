// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerTypeSetup.h"

#include "EntryLayout.h"

#include <array>
#include <cstddef>

namespace zub {

namespace {

using K = PlayerTypeStep::Kind;

constexpr bool onlyInPitcherLayout(const FieldLayout& row) {
    return row.pitcher.exists() && !row.batter.exists();
}

constexpr bool onlyInBatterLayout(const FieldLayout& row) {
    return row.batter.exists() && !row.pitcher.exists();
}

// The statistics, MaskEdit3 on, that both layouts have take the captions of
// the type, whether the words differ or not; position and name keep theirs.
constexpr bool relabelled(const FieldLayout& row) {
    return row.batter.exists() && row.pitcher.exists() && row.number >= 3;
}

// The field above which each type has a label of its own (MaskEdit12: the
// batter's defense word, the pitcher's W).
constexpr bool swapsLabel(const FieldLayout& row) {
    return row.batterLabel != row.pitcherLabel;
}

constexpr std::size_t stepCount() {
    std::size_t count = 0;
    for (const FieldLayout& row : kEntryLayout) {
        if (onlyInPitcherLayout(row) || onlyInBatterLayout(row))
            ++count;
        if (relabelled(row))
            count += swapsLabel(row) ? 2 : 1;
    }
    return count;
}

constexpr PlayerTypeStep labelShown(bool shown, int field, int label) {
    if (shown)
        return {K::ShowLabel, field, label};
    return {K::HideLabel, 0, label};
}

using Steps = std::array<PlayerTypeStep, stepCount()>;

// The fields of one layout alone are switched first, the pitcher's then the
// batter's, each by number: MaskEdit24, MaskEdit26, MaskEdit16 to 19. Then
// the labels go in the table's order, the swapped label of the batter in its
// place and the pitcher's last.
constexpr Steps stepsOf(bool pitcher) {
    Steps steps{};
    std::size_t at = 0;
    for (auto only : {onlyInPitcherLayout, onlyInBatterLayout})
        for (int number = 1; number <= 26; ++number)
            for (const FieldLayout& row : kEntryLayout)
                if (row.number == number && only(row))
                    steps[at++] = {(pitcher ? row.pitcher : row.batter).exists() ? K::EnableField
                                                                                 : K::DisableField,
                                   number};
    for (const FieldLayout& row : kEntryLayout) {
        if (!relabelled(row))
            continue;
        if (swapsLabel(row))
            steps[at++] = labelShown(!pitcher, row.number, row.batterLabel);
        else
            steps[at++] = {K::SetCaption, 0, row.batterLabel,
                           pitcher ? row.pitcherCaption : row.batterCaption};
    }
    for (const FieldLayout& row : kEntryLayout)
        if (relabelled(row) && swapsLabel(row))
            steps[at++] = labelShown(pitcher, row.number, row.pitcherLabel);
    return steps;
}

constexpr Steps kBatterSteps = stepsOf(false);
constexpr Steps kPitcherSteps = stepsOf(true);

} // namespace

std::span<const PlayerTypeStep> playerTypeSetup(PlayerType type) {
    if (isPitcher(type))
        return kPitcherSteps;
    return kBatterSteps;
}

} // namespace zub
