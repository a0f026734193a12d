// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Any roster goes to a table and back unchanged, also after a spreadsheet has
// re-saved the table: numbers as numbers, semicolons, no byte-order mark.
#include "CsvWriter.h"
#include "TeamCsv.h"
#include "TeamFormat.h"

#include "CsvTestSupport.h"
#include "RosterGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace zub {
namespace {

// A player line of the full layout with each column filled at random: blank,
// a right-aligned number, a name, or any bytes.
rc::Gen<std::string> filledPlayerLine() {
    return rc::gen::exec([] {
        const bool pitcher = *rc::gen::arbitrary<bool>();
        std::string line = pitcher ? blankPitcherLine(*rc::gen::inRange(0, 100))
                                   : blankBatterLine(*rc::gen::inRange(0, 100));
        for (const ValueFormat& value : kPlayerValues) {
            const Columns& cols = columnsOf(value, pitcher);
            if (!cols.exists())
                continue;
            const auto width = static_cast<std::size_t>(cols.last - cols.first + 1);
            std::string text(width, ' ');
            switch (*rc::gen::inRange(0, 5)) {
            case 0:
                break;
            case 1: {
                const std::string number = std::to_string(*rc::gen::inRange(0, 1000));
                if (number.size() <= width)
                    text.replace(width - number.size(), number.size(), number);
                break;
            }
            case 2:
                text = *rc::gen::element(std::string("Pe\xF1"
                                                     "a, E"),
                                         std::string("Smith"), std::string("A"), std::string("7-Q"),
                                         std::string("  3-4"));
                text.resize(width, ' ');
                break;
            default:
                text = *test::bytesOfLength(static_cast<int>(width));
            }
            line.replace(static_cast<std::size_t>(cols.first - 1), width, text);
        }
        return line;
    });
}

rc::Gen<std::vector<std::string>> anyTeam() {
    return rc::gen::oneOf(
        test::anyRoster(),
        rc::gen::container<std::vector<std::string>>(rc::gen::weightedOneOf<std::string>(
            {{3, filledPlayerLine()}, {1, test::rosterLine()}})));
}

std::string exported(const std::vector<std::string>& lines) {
    StringSink sink;
    exportTeamCsv(LineStore(lines), sink);
    return sink.text;
}

// What a spreadsheet's re-save makes of the table: every value that reads as
// a number written as that number, semicolons between fields, no mark.
std::string resaved(const std::string& csv) {
    StringSink sink;
    CsvWriter writer(sink, ';');
    for (test::ReadRow& row : test::readRows(csv)) {
        for (std::string& field : row.fields) {
            const std::size_t first = field.find_first_not_of(' ');
            const std::size_t last = field.find_last_not_of(' ');
            if (first == std::string::npos)
                continue;
            const std::string number = field.substr(first, last - first + 1);
            if (number.size() <= 9 && number.find_first_not_of("0123456789") == std::string::npos)
                field = std::to_string(std::stoul(number));
        }
        writer.writeRow(std::span<const std::string>(row.fields));
    }
    return sink.text.substr(3);
}

RC_GTEST_PROP(TeamCsvProperty, ExportThenImportGivesTheSameLines, ()) {
    const std::vector<std::string> lines = *anyTeam();
    RC_ASSERT(importTeamCsv(exported(lines), "t.csv").lines() == lines);
}

RC_GTEST_PROP(TeamCsvProperty, ASpreadsheetsResaveGivesTheSameLines, ()) {
    const std::vector<std::string> lines = *anyTeam();
    RC_ASSERT(importTeamCsv(resaved(exported(lines)), "t.csv").lines() == lines);
}

} // namespace
} // namespace zub
