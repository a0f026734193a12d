// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DiffLayout.h"

#include "TeamFormat.h"

#include <algorithm>
#include <map>

namespace zub {

namespace {

// Flattens the team format's tables into the one DiffLayout that the comparison reads. The first
// call of diffLayout runs buildDiffLayout, which takes the batters' and pitchers' columns from
// playerColumns and adds the header fields and sections; later calls return the same object. Its
// section and columns then look up what a given line holds. Column lists with several entries are
// sorted by position, because lineChanges walks them left to right and compares the gaps between
// them as bytes.
DiffColumns columnsNamed(std::string name, const Columns& place) {
    return {std::move(name), static_cast<std::size_t>(place.first),
            static_cast<std::size_t>(place.last)};
}

bool byPlace(const DiffColumns& a, const DiffColumns& b) {
    return a.first < b.first;
}

// The value columns of one layout, by position; a caption that several
// columns share is numbered ("Gam-P 1" to "Gam-P 4").
std::vector<DiffColumns> playerColumns(bool pitcher) {
    // Counted in a pass of its own, so that the first column of a shared caption already gets its
    // number; a caption used once stays bare.
    std::map<std::string_view, int> uses;
    for (const ValueFormat& value : kPlayerValues)
        if (columnsOf(value, pitcher).exists())
            ++uses[captionOf(value, pitcher)];
    std::vector<DiffColumns> columns;
    std::map<std::string_view, int> seen;
    for (const ValueFormat& value : kPlayerValues) {
        const Columns& place = columnsOf(value, pitcher);
        if (!place.exists())
            continue;
        const std::string_view caption = captionOf(value, pitcher);
        std::string name(caption);
        if (uses[caption] > 1)
            name += " " + std::to_string(++seen[caption]);
        columns.push_back(columnsNamed(std::move(name), place));
    }
    // Sorted after the numbering, so the numbers follow the order of kPlayerValues.
    std::sort(columns.begin(), columns.end(), byPlace);
    return columns;
}

DiffLayout buildDiffLayout() {
    DiffLayout layout;
    layout.slotWidth = static_cast<std::size_t>(kSlotColumns.width());
    layout.batter = playerColumns(false);
    layout.pitcher = playerColumns(true);
    // The name stands at the same place in both layouts.
    layout.name = columnsNamed("Name", kPlayerValues[kNameValue].batter);

    const DiffColumns defense = columnsNamed("defense word", kDefenseColumns);
    layout.headerMark = kStartersSection.word.front();
    layout.defenseHeader = {defense};
    for (const HeaderFieldFormat& field : kTeamHeaderFields)
        layout.firstLine.push_back(columnsNamed(std::string(field.caption), field.columns));
    layout.firstLine.push_back(defense);
    std::sort(layout.firstLine.begin(), layout.firstLine.end(), byPlace);

    // Line 1 opens the starting batters; the other sections open with a
    // header line of their own.
    for (const SectionFormat& format : kSections) {
        // Told apart by address, so the loop has to take each format by reference; a copy would
        // never match.
        if (&format == &kStartersSection)
            continue;
        layout.sections.push_back({std::string(format.word), format.pitcher, format.defenseWord});
    }
    return layout;
}

} // namespace

// The whole word must match, mark included; the pointer leads into `sections`.
const DiffSection* DiffLayout::section(std::string_view word) const {
    for (const DiffSection& s : sections)
        if (s.word == word)
            return &s;
    return nullptr;
}

const std::vector<DiffColumns>& DiffLayout::columns(LineKind kind, std::string_view word) const {
    // Static because a reference to it is returned.
    static const std::vector<DiffColumns> none;
    switch (kind) {
    case LineKind::Batter:
        return batter;
    case LineKind::Pitcher:
        return pitcher;
    case LineKind::FirstLine:
        return firstLine;
    case LineKind::Header:
        break;
    }
    // With an empty list, lineChanges compares the whole header as bytes.
    const DiffSection* known = section(word);
    return known != nullptr && known->defenseWord ? defenseHeader : none;
}

const DiffLayout& diffLayout() {
    // Built once, even when threads race to the first call.
    static const DiffLayout layout = buildDiffLayout();
    return layout;
}

} // namespace zub
