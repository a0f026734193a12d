// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DiffLayout.h"

#include "BlankRoster.h"
#include "DefenseToggle.h"
#include "EntryLayout.h"
#include "LineList.h"
#include "TeamHeader.h"
#include "TextField.h"

#include <algorithm>
#include <array>
#include <map>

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

// The team header fields' places: the decode reads a line made of its
// characters' own positions, so each field's text names where it came from.
std::vector<DiffColumns> teamHeaderColumns(std::size_t lineLength) {
    std::string probe(lineLength, ' ');
    for (std::size_t i = 0; i < lineLength; ++i)
        probe[i] = static_cast<char>(i + 1);
    LineList roster(LineStore{probe});
    std::array<ProbeField, 4> fields;
    decodeTeamHeader(roster, fields[0], fields[1], fields[2], fields[3]);
    std::vector<DiffColumns> columns;
    for (const FieldLayout& row : kEntryLayout) {
        if (!isTeamHeaderField(row.number) || columns.size() == fields.size())
            continue;
        const std::string text = fields[columns.size()].fieldText();
        columns.push_back({std::string(row.batterCaption), static_cast<unsigned char>(text.front()),
                           static_cast<unsigned char>(text.back())});
    }
    return columns;
}

// The value columns of one layout, by position; a caption that several
// columns share is numbered ("Gam-P 1" to "Gam-P 4").
std::vector<DiffColumns> playerColumns(bool pitcher) {
    std::vector<DiffColumns> columns;
    std::map<std::string_view, int> uses;
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& place = pitcher ? row.pitcher : row.batter;
        if (place.exists())
            ++uses[pitcher ? row.pitcherCaption : row.batterCaption];
    }
    std::map<std::string_view, int> seen;
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& place = pitcher ? row.pitcher : row.batter;
        if (!place.exists())
            continue;
        const std::string_view caption = pitcher ? row.pitcherCaption : row.batterCaption;
        std::string name(caption);
        if (uses[caption] > 1)
            name += " " + std::to_string(++seen[caption]);
        columns.push_back({std::move(name), static_cast<std::size_t>(place.first),
                           static_cast<std::size_t>(place.last)});
    }
    std::sort(columns.begin(), columns.end(),
              [](const DiffColumns& a, const DiffColumns& b) { return a.first < b.first; });
    return columns;
}

DiffLayout buildDiffLayout() {
    DiffLayout layout;
    layout.slotWidth = twoDigitSlot(0).size();
    layout.batter = playerColumns(false);
    layout.pitcher = playerColumns(true);
    // The name stands at the same place in both layouts.
    for (const DiffColumns& column : layout.batter)
        if (column.caption == "Name")
            layout.name = column;

    // The defense word is where the first line of one word differs from
    // that of the other.
    const std::string word = nextDefenseWord(nextDefenseWord(std::string()));
    const std::string first = firstHeaderLine(word);
    const std::string other = firstHeaderLine(nextDefenseWord(word));
    std::size_t at = 0;
    while (at < first.size() && first[at] == other[at])
        ++at;
    std::size_t end = at;
    while (end < first.size() && first[end] != other[end])
        ++end;
    const DiffColumns defense{"defense word", at + 1, end};
    layout.headerMark = first.front();
    layout.defenseHeader = {defense};
    layout.firstLine = teamHeaderColumns(first.size());
    layout.firstLine.push_back(defense);
    std::sort(layout.firstLine.begin(), layout.firstLine.end(),
              [](const DiffColumns& a, const DiffColumns& b) { return a.first < b.first; });

    LineList blank;
    buildBlankRoster(blank, word);
    for (int i = 1; i < blank.count(); ++i) {
        const std::string_view line = blank.get(i);
        if (!layout.isHeader(line))
            continue;
        DiffSection section;
        section.word = std::string(firstWordOf(line));
        section.pitchers = line == pitcherHeaderLine();
        section.defenseWord = line.size() >= end && line.substr(at, end - at) == word;
        layout.sections.push_back(std::move(section));
    }
    return layout;
}

} // namespace

const DiffSection* DiffLayout::section(std::string_view word) const {
    for (const DiffSection& s : sections)
        if (s.word == word)
            return &s;
    return nullptr;
}

const std::vector<DiffColumns>& DiffLayout::columns(LineKind kind, std::string_view word) const {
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
    const DiffSection* known = section(word);
    return known != nullptr && known->defenseWord ? defenseHeader : none;
}

const DiffLayout& diffLayout() {
    static const DiffLayout layout = buildDiffLayout();
    return layout;
}

} // namespace zub
