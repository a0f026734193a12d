// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckLayout.h"

#include "BlankRoster.h"
#include "MaskPositions.h"

#include <algorithm>

namespace zub {

namespace {

// Builds the tables that the checks walk: the form of every character of a batter's and a
// pitcher's line, their value columns, the section headers, the slot texts and the team header
// fields. teamLayout() keeps the single instance and has buildTeamLayout() fill it on the first
// call; that in turn runs playerLayout() for each kind of player, with maskForms() turning masks
// into forms. Columns count from 1 and include their last character while strings count from 0,
// hence the `- 1` where the two meet.
PlayerLayout playerLayout(bool pitcher, std::size_t slotWidth) {
    PlayerLayout layout;
    layout.pitcher = pitcher;
    layout.length = static_cast<std::size_t>(lineLength(pitcher));
    // Every place starts as Blank, so whatever no slot or column claims below is a place where
    // only a space belongs.
    layout.forms.assign(layout.length, static_cast<char>(CharForm::Blank));
    std::fill_n(layout.forms.begin(), slotWidth, static_cast<char>(CharForm::Slot));
    for (const ValueFormat& value : kPlayerValues) {
        const Columns& columns = columnsOf(value, pitcher);
        if (!columns.exists())
            continue;
        ValueColumn column;
        column.columns = columns;
        column.caption = captionOf(value, pitcher);
        column.emptyText = value.emptyText;
        maskForms(value.mask, column.forms, column.literals, column.required);
        // The copy is not bounded: a mask may have no more positions than the line has characters
        // from the column's first on.
        std::copy(column.forms.begin(), column.forms.end(),
                  layout.forms.begin() + (columns.first - 1));
        // The furthest end among the columns that are not optional: ends at 20 and 35 give 35, and
        // an optional column ending at 40 leaves it there.
        if (!columns.optional)
            layout.leastRead = std::max<std::size_t>(layout.leastRead, columns.last);
        const int index = static_cast<int>(layout.columns.size());
        // Values are told apart by their address in kPlayerValues, so the loop has to go by
        // reference; a copy would match none of them.
        if (&value == &kPlayerValues[kNameValue])
            layout.name = index;
        else if (pitcher && &value == &kPlayerValues[kAtBatsValue])
            layout.innings = index;
        else if (pitcher && &value == &kPlayerValues[kRbiValue])
            layout.era = index;
        layout.columns.push_back(std::move(column));
    }
    return layout;
}

TeamLayout buildTeamLayout() {
    TeamLayout layout;
    layout.defenseWords = {std::string(kDefenseWords[0]), std::string(kDefenseWords[1])};
    layout.slotWidth = static_cast<std::size_t>(kSlotColumns.width());
    layout.slotTexts.emplace_back(); // no slot 0
    layout.pitcherSlot.push_back(false);
    for (const SectionFormat& format : kSections) {
        Section section;
        section.header = sectionHeaderLine(format, kDefenseWords[0]);
        section.word = format.firstSlot == 1 ? std::string() : std::string(format.word);
        section.label = format.label;
        section.pitcher = format.pitcher;
        section.firstSlot = format.firstSlot;
        section.players = static_cast<std::size_t>(format.slotCount);
        section.defenseWord = format.defenseWord;
        layout.sections.push_back(std::move(section));
        // Appending puts slot n at index n only while the sections number their slots from 1
        // upwards without a gap.
        for (int slot = format.firstSlot; slot < format.firstSlot + format.slotCount; ++slot) {
            layout.slotTexts.push_back(twoDigitSlot(slot));
            layout.pitcherSlot.push_back(format.pitcher);
        }
    }
    layout.batter = playerLayout(false, layout.slotWidth);
    layout.pitcher = playerLayout(true, layout.slotWidth);
    layout.defenseFirst = kDefenseColumns.first;
    layout.defenseLast = kDefenseColumns.last;
    for (std::size_t i = 0; i < layout.teamHeader.size(); ++i) {
        const HeaderFieldFormat& field = kTeamHeaderFields[i];
        layout.teamHeader[i] = {field.caption, field.mask, field.columns.first, field.columns.last};
    }
    return layout;
}

} // namespace

void maskForms(std::string_view mask, std::string& forms, std::string& literals,
               std::string& required) {
    forEachMaskPosition(mask, [&](MaskPosition p) {
        const CharForm form = p.kind == '9'   ? CharForm::Digit
                              : p.kind == 'c' ? CharForm::Any
                              : p.kind        ? CharForm::Alnum
                                              : CharForm::Literal;
        // Each position adds one character to all three strings, so a single index serves them
        // all.
        forms += static_cast<char>(form);
        literals += p.kind ? ' ' : p.fixed;
        required += p.required() ? '1' : '0';
    });
}

bool ValueColumn::blank(std::string_view value) const {
    // Byte by byte: the values are a few characters, and this runs for
    // every column of a blank line.
    bool spaces = true;
    // With unequal lengths this starts false, and the `&&` below then never reads emptyText[k],
    // which could lie past its end.
    bool empty = value.size() == emptyText.size();
    for (std::size_t k = 0; k < value.size(); ++k) {
        spaces = spaces && value[k] == ' ';
        empty = empty && value[k] == emptyText[k];
    }
    return spaces || empty;
}

const TeamLayout& teamLayout() {
    static const TeamLayout layout = buildTeamLayout();
    return layout;
}

} // namespace zub
