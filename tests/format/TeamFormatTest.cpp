// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team format's tables against real files: the blank roster they give is
// a new team file byte for byte, and the sample team's values, cut by the
// tables' columns, are what the entry fields and the team header read.
#include "TeamFormat.h"

#include "EntryLayout.h"
#include "LineList.h"
#include "MaskedEntryFields.h"
#include "MaskedText.h"
#include "ReadPlayerLine.h"
#include "TeamHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zub {
namespace {

// Binary mode keeps "\r\n" as two bytes on every platform, which the byte comparison needs. A file
// that can't be opened gives an empty string, and the tests then fail on their comparisons.
std::string readBytes(const char* name) {
    std::ifstream in(std::filesystem::path(ZUB_TEST_DATA_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at "\r\n". A line end at the very end of the text adds no empty line after it:
// "a\r\nb\r\n" gives two lines. Text after the last line end is kept as a line too.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // When no line end is left, `end` is npos and `end - at` is a huge count, which substr
        // cuts to the rest of the text.
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

// Columns count from 1 while substr counts from 0: a value that starts at column 10 is cut from
// offset 9. A line that ends before the value throws std::out_of_range.
std::string valueAt(const std::string& line, const Columns& c) {
    return line.substr(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width()));
}

// The entry field that shows `value` for a kind of player: the one whose
// columns are the value's.
const FieldLayout& entryFieldOf(const ValueFormat& value, bool pitcher) {
    const FieldLayout* found = nullptr;
    // Goes through the whole table even after a match, so that a second field with the same first
    // column is reported.
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& c = pitcher ? row.pitcher : row.batter;
        if (c.exists() && c.first == columnsOf(value, pitcher).first) {
            EXPECT_EQ(found, nullptr) << "two entry fields read " << captionOf(value, pitcher);
            found = &row;
        }
    }
    // There is no field to return a reference to, so this ends the test instead of going on with a
    // null pointer.
    if (!found)
        throw std::logic_error("no entry field reads " + std::string(captionOf(value, pitcher)));
    return *found;
}

// Builds the file from the tables alone: a heading for each section, then its slots as two digits
// padded with spaces to the line length of that kind of player.
TEST(TeamFormat, GivesTheBlankRosterByteForByte) {
    std::string text;
    for (const SectionFormat& section : kSections) {
        text += sectionHeaderLine(section, kDefenseWords[0]) + "\r\n";
        for (int slot = section.firstSlot; slot < section.firstSlot + section.slotCount; ++slot) {
            // Two digits with a leading zero: slot 7 gives "07" and slot 12 gives "12".
            std::string line{static_cast<char>('0' + slot / 10),
                             static_cast<char>('0' + slot % 10)};
            line.resize(static_cast<std::size_t>(lineLength(section.pitcher)), ' ');
            text += line + "\r\n";
        }
    }
    EXPECT_EQ(text, readBytes("teamfile_blank.dat"));
}

// `index` runs on across the sections, so a wrong slot count in one section shifts the lines
// expected in those after it.
TEST(TeamFormat, ReadsTheSampleTeamAsTheEntryDoes) {
    const std::vector<std::string> lines = linesOf(readBytes("teamfile_sample.dat"));
    LineList roster(lines);
    std::size_t index = 0;
    int playersRead = 0;
    for (const SectionFormat& section : kSections) {
        ASSERT_LT(index, lines.size());
        const std::string header = sectionHeaderLine(section, kDefenseWords[0]);
        // Line 0 holds the team header before the headings.
        const std::size_t from = index == 0 ? kTeamHeaderEnd : 0;
        EXPECT_EQ(lines[index].substr(from), header.substr(from)) << "line " << index;
        ++index;
        for (int slot = section.firstSlot; slot < section.firstSlot + section.slotCount; ++slot) {
            SCOPED_TRACE("line " + std::to_string(index));
            ASSERT_LT(index, lines.size());
            const std::string& line = lines[index];
            EXPECT_EQ(line.size(), static_cast<std::size_t>(lineLength(section.pitcher)));
            EXPECT_EQ(std::stoi(valueAt(line, kSlotColumns)), slot);
            // New fields for each line, so a text left from the line before can't make a check
            // pass.
            test::MaskedEntryFields entry;
            const PlayerType type = section.pitcher ? PlayerType::Pitcher : PlayerType::BatterBench;
            if (readPlayerLine(roster, static_cast<int>(index), type, entry.fields))
                ++playersRead;
            for (const ValueFormat& value : kPlayerValues) {
                const Columns& c = columnsOf(value, section.pitcher);
                // Some values exist for only one kind of player and have no columns for the other.
                if (!c.exists())
                    continue;
                const std::string cut = valueAt(line, c);
                // A blank column reads as the field's empty text ("   - ").
                const bool blank = cut.find_first_not_of(' ') == std::string::npos;
                EXPECT_EQ(entry.text(entryFieldOf(value, section.pitcher).number),
                          blank ? std::string(value.emptyText) : cut)
                    << captionOf(value, section.pitcher);
            }
            ++index;
        }
    }
    // The tables must account for the whole file, with no line left over.
    EXPECT_EQ(index, lines.size());
    // Every player line must have been accepted by readPlayerLine, and their number must equal the
    // last slot number.
    EXPECT_EQ(playersRead, kLastSlot);

    // Built in the order of kTeamHeaderFields, and passed to decodeTeamHeader by position.
    // Reordering the table would put the texts in the wrong fields.
    std::vector<MaskedText> header;
    for (const HeaderFieldFormat& field : kTeamHeaderFields)
        header.emplace_back(std::string(field.mask));
    decodeTeamHeader(roster, header[0], header[1], header[2], header[3]);
    for (std::size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(header[i].fieldText(), valueAt(lines[0], kTeamHeaderFields[i].columns))
            << kTeamHeaderFields[i].caption;
}

} // namespace
} // namespace zub
