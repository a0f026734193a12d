// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckLayout.h"

#include "BlankRoster.h"
#include "DefenseToggle.h"
#include "LineList.h"
#include "TeamHeader.h"
#include "TextField.h"

#include <algorithm>

namespace zub {

namespace {

// A field that keeps what the team header decode gives it.
class ProbeField : public TextField {
public:
    std::string fieldText() const override { return m_text; }
    void setFieldText(const std::string& text) override { m_text = text; }

private:
    std::string m_text;
};

// The places of the team header fields: line 1 is made of the characters'
// own positions, so each field's text names where it was read from.
std::array<HeaderPlace, 4> probeTeamHeader(std::size_t lineLength) {
    std::string probe(lineLength, ' ');
    for (std::size_t i = 0; i < lineLength; ++i)
        probe[i] = static_cast<char>(i + 1);
    LineList roster(LineStore{probe});
    std::array<ProbeField, 4> fields;
    decodeTeamHeader(roster, fields[0], fields[1], fields[2], fields[3]);

    std::array<HeaderPlace, 4> places;
    std::size_t next = 0;
    for (const FieldLayout& row : kEntryLayout) {
        if (!isTeamHeaderField(row.number) || next == places.size())
            continue;
        const std::string text = fields[next].fieldText();
        places[next] = {row.batterCaption, row.mask, static_cast<unsigned char>(text.front()),
                        static_cast<unsigned char>(text.back())};
        ++next;
    }
    return places;
}

std::string firstWord(std::string_view line) {
    return std::string(line.substr(0, line.find(' ')));
}

PlayerLayout playerLayout(bool pitcher, std::size_t length, std::size_t slotWidth) {
    PlayerLayout layout;
    layout.pitcher = pitcher;
    layout.length = length;
    layout.forms.assign(length, static_cast<char>(CharForm::Blank));
    std::fill_n(layout.forms.begin(), slotWidth, static_cast<char>(CharForm::Slot));
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& columns = pitcher ? row.pitcher : row.batter;
        if (!columns.exists())
            continue;
        ValueColumn column;
        column.field = &row;
        column.columns = columns;
        column.caption = pitcher ? row.pitcherCaption : row.batterCaption;
        column.emptyText = row.emptyText;
        maskForms(row.mask, column.forms, column.literals, column.required);
        std::copy(column.forms.begin(), column.forms.end(),
                  layout.forms.begin() + (columns.first - 1));
        if (!columns.optional)
            layout.leastRead = std::max<std::size_t>(layout.leastRead, columns.last);
        const int index = static_cast<int>(layout.columns.size());
        if (column.caption == "Name")
            layout.name = index;
        else if (pitcher && column.caption == "INN")
            layout.innings = index;
        else if (pitcher && column.caption == "ERA")
            layout.era = index;
        layout.columns.push_back(std::move(column));
    }
    return layout;
}

TeamLayout buildTeamLayout() {
    TeamLayout layout;
    // The editor's first word is the one after any other.
    const std::string startWord = nextDefenseWord(nextDefenseWord(std::string()));
    layout.defenseWords = {startWord, nextDefenseWord(startWord)};
    layout.slotWidth = twoDigitSlot(0).size();

    LineList blank;
    buildBlankRoster(blank, startWord);
    layout.slotTexts.emplace_back(); // no slot 0
    layout.pitcherSlot.push_back(false);
    std::size_t batterLength = 0;
    std::size_t pitcherLength = 0;
    for (int i = 0; i < blank.count(); ++i) {
        const std::string_view line = blank.get(i);
        if (line.front() == '*') {
            Section section;
            section.header = std::string(line);
            section.word = i == 0 ? std::string() : firstWord(line);
            section.label = i == 0 ? "the starting batters" : section.word;
            section.pitcher = line == pitcherHeaderLine();
            section.firstSlot = static_cast<int>(layout.slotTexts.size());
            layout.sections.push_back(std::move(section));
            continue;
        }
        Section& section = layout.sections.back();
        ++section.players;
        layout.slotTexts.emplace_back(line.substr(0, layout.slotWidth));
        layout.pitcherSlot.push_back(section.pitcher);
        (section.pitcher ? pitcherLength : batterLength) = line.size();
    }
    layout.batter = playerLayout(false, batterLength, layout.slotWidth);
    layout.pitcher = playerLayout(true, pitcherLength, layout.slotWidth);

    // The defense word is where the two header lines of its words differ.
    const std::string first = firstHeaderLine(layout.defenseWords[0]);
    const std::string other = firstHeaderLine(layout.defenseWords[1]);
    const auto differs = [&](std::size_t i) { return first[i] != other[i]; };
    std::size_t at = 0;
    while (at < first.size() && !differs(at))
        ++at;
    std::size_t end = at;
    while (end < first.size() && differs(end))
        ++end;
    layout.defenseFirst = static_cast<int>(at) + 1;
    layout.defenseLast = static_cast<int>(end);

    for (Section& section : layout.sections)
        section.defenseWord = section.header.size() >= end &&
                              section.header.compare(at, end - at, layout.defenseWords[0]) == 0;
    layout.teamHeader = probeTeamHeader(first.size());
    return layout;
}

} // namespace

void maskForms(std::string_view mask, std::string& forms, std::string& literals,
               std::string& required) {
    if (!mask.empty() && mask.front() == '!')
        mask.remove_prefix(1);
    mask = mask.substr(0, mask.find(';'));
    for (std::size_t i = 0; i < mask.size(); ++i) {
        CharForm form = CharForm::Literal;
        char literal = mask[i];
        switch (mask[i]) {
        case '9':
            form = CharForm::Digit;
            break;
        case 'A':
        case 'a':
            form = CharForm::Alnum;
            break;
        case 'c':
        case 'C':
            form = CharForm::Any;
            break;
        case '\\':
            if (i + 1 < mask.size())
                literal = mask[++i];
            break;
        default:
            break;
        }
        forms += static_cast<char>(form);
        literals += form == CharForm::Literal ? literal : ' ';
        // Upper case mask characters ask for a character.
        required += (mask[i] == 'A' || mask[i] == 'C') ? '1' : '0';
    }
}

bool ValueColumn::blank(std::string_view value) const {
    // Byte by byte: the values are a few characters, and this runs for
    // every column of a blank line.
    bool spaces = true;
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
