// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamTableShape.h"

#include "TeamCheckLayout.h"
#include "Utf8.h"

#include <charconv>

namespace zub {

namespace {

// The team's lines in order, from the layout zub-team check holds a team
// to: a header (the team line first, with no word), or a slot.
struct Place {
    const Section* section;
    int slot; // 0 for the section's header
};

// The list is built on the first call and kept for the whole run. Each entry holds a pointer into
// `teamLayout().sections`, so those sections must stay where they are for as long as the list is
// used.
const std::vector<Place>& places() {
    static const std::vector<Place> all = [] {
        std::vector<Place> out;
        for (const Section& section : teamLayout().sections) {
            // The header goes in ahead of its players, so an index into the list is also the
            // number of lines that come before that place.
            out.push_back({&section, 0});
            for (std::size_t i = 0; i < section.players; ++i)
                out.push_back({&section, section.firstSlot + static_cast<int>(i)});
        }
        return out;
    }();
    return all;
}

// Without a space `find` gives npos, and `substr` then returns the whole line.
std::string_view firstWordOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

// `slotTexts` is indexed by the slot number itself, so callers pass only a slot from the layout or
// one that `slotOf` found to be above 0.
std::string slotName(int slot) {
    return "slot " + teamLayout().slotTexts[static_cast<std::size_t>(slot)];
}

std::string rowOf(const Place& place) {
    if (place.slot > 0)
        return slotName(place.slot);
    if (place.section->word.empty())
        return "the team line (a line beginning with '*')";
    return "the " + place.section->word + " row";
}

// The slot number a player line's first characters give, when the layout
// has it; else 0.
int slotOf(std::string_view line) {
    const std::size_t width = teamLayout().slotWidth;
    if (line.size() < width)
        return 0;
    // With a width of two, "12" goes 0, 1, 12.
    int slot = 0;
    for (std::size_t i = 0; i < width; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return 0;
        slot = slot * 10 + (line[i] - '0');
    }
    // "00" also ends as 0, the value for no slot, and so does a number past the last slot, such as
    // 35 where the last is 34.
    return slot <= teamLayout().lastSlot() ? slot : 0;
}

// What a line gives, for a message.
std::string given(std::string_view line) {
    if (line.starts_with('*')) {
        std::string word;
        // The word is cut to 20 bytes before it is converted: a CP1252 character is one byte, so
        // the cut cannot split one as it could in UTF-8.
        appendCp1252AsUtf8(word, firstWordOf(line).substr(0, 20));
        return "a line \"" + word + "\"";
    }
    if (slotOf(line) > 0)
        return slotName(slotOf(line));
    std::string start;
    appendCp1252AsUtf8(start, line.substr(0, teamLayout().slotWidth));
    return line.empty() ? "an empty line" : "a line beginning \"" + start + "\"";
}

} // namespace

void TeamTableShape::line(std::size_t row, std::string_view line) {
    // Lines are counted even after a fault, so `lines()` gives the number of them all; the count
    // before this line is its index in `places()`.
    const std::size_t at = m_lines++;
    m_lastRow = row;
    if (m_fault)
        return;
    const std::vector<Place>& all = places();
    const auto fail = [&](std::string text) { m_fault = Fault{row, std::move(text)}; };
    if (at >= all.size()) {
        fail("a row after " + rowOf(all.back()) + ", the team's last");
        return;
    }
    const Place& place = all[at];
    const int slot = line.starts_with('*') ? 0 : slotOf(line);
    // One element more than the last slot lets the slot number be the index. Rows count from 1, so
    // 0 means that no row has given the slot.
    if (m_slotRows.empty())
        m_slotRows.assign(static_cast<std::size_t>(teamLayout().lastSlot()) + 1, 0);
    const std::size_t before = slot > 0 ? m_slotRows[static_cast<std::size_t>(slot)] : 0;
    // A repeat is looked for before the place is compared, so the message can name both rows: slot
    // 05 in rows 6 and 7 gives "rows 6 and 7 both give slot 05", not that slot 06 is missing or
    // misplaced.
    if (before > 0) {
        fail("rows " + std::to_string(before) + " and " + std::to_string(row) + " both give " +
             slotName(slot));
        return;
    }
    if (place.slot == 0) {
        // The team line has no fixed word and needs only its '*'; another header must match its
        // section's word exactly, up to the first space.
        const bool header = place.section->word.empty() ? line.starts_with('*')
                                                        : firstWordOf(line) == place.section->word;
        if (!header)
            fail(given(line) + " where " + rowOf(place) + " belongs");
        return;
    }
    // Where slot 05 belongs, slot 06 or a '*' line means that 05 is missing, while slot 08 is
    // reported as standing in its place.
    if (slot == place.slot) {
        m_slotRows[static_cast<std::size_t>(slot)] = row;
        return;
    }
    // The next slot, or a header, in its place: the row of this one is gone.
    if (slot == place.slot + 1 || line.starts_with('*'))
        fail(slotName(place.slot) + " is missing");
    else
        fail(given(line) + " where " + slotName(place.slot) + " belongs");
}

// The count is compared too, since a table that stops early sets no `m_fault`.
bool TeamTableShape::whole() const {
    return !m_fault && m_lines == places().size();
}

std::optional<TeamTableShape::Fault> TeamTableShape::fault() const {
    if (m_fault)
        return m_fault;
    if (m_lines == 0)
        return Fault{0, "the table has no rows: nothing to write"};
    // `line` cannot know that no more will come, so a short table is found here; `m_lines` is then
    // the index of the first place left unfilled.
    if (m_lines < places().size())
        return Fault{m_lastRow, "the table ends before " + rowOf(places()[m_lines])};
    return std::nullopt;
}

namespace {
constexpr std::string_view kLinesWord = " lines";
}

// `lineField` is changed only on success. "|a| 30 lines" loses its suffix, `start` is 4 and `keep`
// is 2, so 30 is returned and "|a|" is left.
std::optional<std::size_t> takeLineCount(std::string_view& lineField) {
    std::string_view text = lineField;
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos)
        return std::nullopt;
    text = text.substr(0, last + 1);
    if (!text.ends_with(kLinesWord))
        return std::nullopt;
    text.remove_suffix(kLinesWord.size());
    const std::size_t start = text.find_last_not_of("0123456789") + 1; // npos + 1 is 0
    // The count alone, or after the bars of a line.
    const std::string_view before = text.substr(0, start);
    const std::size_t keep = before.find_last_not_of(' ');
    // Text with no digits is refused, and so is a number after anything but a bar: in "x 30 lines"
    // the words may belong to the line itself.
    if (start == text.size() || (keep != std::string_view::npos && before[keep] != '|'))
        return std::nullopt;
    std::size_t count = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), count);
    // A number too large for `std::size_t` makes `from_chars` report an error, and the field stays
    // as it was.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    lineField = lineField.substr(0, keep == std::string_view::npos ? 0 : keep + 1);
    return count;
}

// `takeLineCount` reads the count back only if the field was blank or ended in a bar before it was
// added.
void addLineCount(std::string& lineField, std::size_t lines) {
    if (!lineField.empty())
        lineField += ' ';
    lineField += std::to_string(lines);
    lineField += kLinesWord;
}

} // namespace zub
