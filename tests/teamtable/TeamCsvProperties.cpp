// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A team of the layout's lines goes into the table as values, each in the
// column of its caption; any roster goes to a table and back unchanged, also
// after a spreadsheet has re-saved the table: numbers as numbers,
// semicolons, no byte-order mark.
#include "BlankRoster.h"
#include "CsvWriter.h"
#include "LineList.h"
#include "TeamCsv.h"
#include "TeamCsvRow.h"
#include "TeamFormat.h"
#include "TeamTextSplitter.h"
#include "Utf8.h"

#include "CsvTestSupport.h"
#include "RosterGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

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

// A team whose every line is of the layout's form, and what each row's
// cells must hold, by the header's names: a value of the form the layout
// gives it (a number right-aligned without leading zeros, a name beginning
// with a letter, a letter or digit, a Gam-P count with its position) or
// blank, in every column of its kind of line.
struct ValueTeam {
    std::vector<std::string> lines;
    std::vector<std::map<std::string, std::string>> cells; // a row's non-empty cells
};

void put(std::string& line, int first, std::string_view text) {
    line.replace(static_cast<std::size_t>(first - 1), text.size(), text);
}

std::string utf8(std::string_view cp1252) {
    std::string out;
    appendCp1252AsUtf8(out, cp1252);
    return out;
}

// A number that fits `width` digits, right-aligned; or blank.
std::string numberCell(std::string& line, int first, int width) {
    if (*rc::gen::inRange(0, 4) == 0)
        return {};
    int most = 1;
    for (int i = 0; i < width; ++i)
        most *= 10;
    const std::string number = std::to_string(*rc::gen::inRange(0, most));
    put(line, first + width - static_cast<int>(number.size()), number);
    return number;
}

std::string charCell(std::string& line, int first) {
    if (*rc::gen::inRange(0, 4) == 0)
        return {};
    const std::string c(1, *rc::gen::element('A', 'z', 'L', 'R', 'S', '7', '0'));
    put(line, first, c);
    return c;
}

std::string textCell(std::string& line, int first, int width) {
    const std::string text =
        *rc::gen::element(std::string("Smith"),
                          std::string("Pe\xF1"
                                      "a, E"),
                          std::string("O'Neil, P"), std::string("de la Cruz"), std::string("A"),
                          std::string("\xC9mile =1"), std::string("Sox+"), std::string());
    put(line, first, text.substr(0, static_cast<std::size_t>(width)));
    return utf8(text.substr(0, static_cast<std::size_t>(width)));
}

rc::Gen<ValueTeam> valueTeam() {
    return rc::gen::exec([] {
        const std::string defense = *rc::gen::element(std::string("DEF"), std::string("ERR"));
        LineList blank;
        buildBlankRoster(blank, defense);
        ValueTeam team{blank.lines(), {}};
        // The team line: League at 2, Division at 10, Year at 11-14, Team at 16-27.
        std::map<std::string, std::string> first{{"Kind", "Team"}, {"DEF/ERR", defense}};
        first["League"] = charCell(team.lines[0], 2);
        first["Division"] = charCell(team.lines[0], 10);
        first["Year"] = numberCell(team.lines[0], 11, 4);
        first["Team"] = textCell(team.lines[0], 16, 12);
        team.cells.push_back(first);
        bool pitcher = false;
        for (std::size_t i = 1; i < team.lines.size(); ++i) {
            std::string& line = team.lines[i];
            std::map<std::string, std::string> cells;
            if (line.starts_with('*')) {
                pitcher = line.starts_with("*Pitchers");
                cells["Kind"] = pitcher ? "Pitchers" : "Bench";
                if (!pitcher)
                    cells["DEF/ERR"] = defense;
                team.cells.push_back(cells);
                continue;
            }
            cells["Kind"] = pitcher ? "Pitcher" : "Batter";
            cells["Slot"] = std::to_string(std::stoi(line.substr(0, 2)));
            int gamP = 0;
            for (const ValueFormat& value : kPlayerValues) {
                const Columns& cols = columnsOf(value, pitcher);
                if (!cols.exists())
                    continue;
                std::string caption(captionOf(value, pitcher));
                if (caption == "DEF")
                    caption = "DEF/ERR";
                const int width = cols.last - cols.first + 1;
                switch (value.kind) {
                case ValueKind::GamP: {
                    caption += " " + std::to_string(++gamP);
                    const std::string count = numberCell(line, cols.first, 3);
                    const std::string position = charCell(line, cols.first + 4);
                    if (!position.empty())
                        put(line, cols.first + 3, "-");
                    else if (!count.empty())
                        put(line, cols.first, "   ");
                    cells[caption] = position.empty() ? std::string() : count;
                    cells[caption + " Pos"] = position;
                    break;
                }
                case ValueKind::Text:
                    cells[caption] = textCell(line, cols.first, width);
                    break;
                case ValueKind::Letter:
                    cells[caption] = charCell(line, cols.first);
                    break;
                case ValueKind::Number:
                    cells[caption] = numberCell(line, cols.first, width);
                    break;
                }
            }
            team.cells.push_back(cells);
        }
        for (auto& cells : team.cells)
            std::erase_if(cells, [](const auto& cell) { return cell.second.empty(); });
        return team;
    });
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

RC_GTEST_PROP(TeamCsvProperty, ValuesGoInTheirColumnsAndComeBack, ()) {
    const ValueTeam team = *valueTeam();
    const std::string csv = exported(team.lines);
    const std::vector<test::ReadRow> rows = test::readRows(csv);
    RC_ASSERT(rows.size() == team.lines.size() + 1);
    const auto& header = teamCsvHeader();
    for (std::size_t i = 0; i < team.lines.size(); ++i) {
        std::map<std::string, std::string> cells;
        for (std::size_t c = 0; c < header.size(); ++c)
            if (!rows[i + 1].fields[c].empty())
                cells[std::string(header[c])] = rows[i + 1].fields[c];
        RC_ASSERT(cells == team.cells[i]);
    }
    RC_ASSERT(importTeamCsv(csv, "t.csv").lines() == team.lines);
    RC_ASSERT(importTeamCsv(resaved(csv), "t.csv").lines() == team.lines);
}

RC_GTEST_PROP(TeamCsvProperty, ExportThenImportGivesTheSameLines, ()) {
    const std::vector<std::string> lines = *anyTeam();
    RC_PRE(!lines.empty()); // no rows: refused, TeamCsvTest
    RC_ASSERT(importTeamCsv(exported(lines), "t.csv").lines() == lines);
}

// A team file with a NUL somewhere: its table holds the lines the editor
// reads, those before the NUL, and gives them back; a table of none is
// refused, so no empty team file comes of it.
RC_GTEST_PROP(TeamCsvProperty, ATeamFileWithANulComesBackAsTheEditorReadsIt, ()) {
    std::string text;
    for (const std::string& line : *anyTeam())
        text += line + "\r\n";
    const auto at = static_cast<std::size_t>(*rc::gen::inRange<int>(0, int(text.size()) + 1));
    text.insert(at, 1, '\0');
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zub-nul-" + std::to_string(::getpid()) + ".dat");
    std::ofstream(file, std::ios::binary) << text;
    StringSink sink;
    const std::optional<TextAfterNul> left = exportTeamFile(file.string(), sink);
    std::filesystem::remove(file);
    RC_ASSERT(left && left->offset == at && left->bytes == text.size() - at);
    const LineStore read = splitTeamText(text, "t.dat");
    if (read.size() == 0)
        RC_ASSERT_THROWS_AS(importTeamCsv(sink.text, "t.csv"), CsvError);
    else
        RC_ASSERT(importTeamCsv(sink.text, "t.csv") == read);
}

RC_GTEST_PROP(TeamCsvProperty, ASpreadsheetsResaveGivesTheSameLines, ()) {
    const std::vector<std::string> lines = *anyTeam();
    RC_PRE(!lines.empty());
    RC_ASSERT(importTeamCsv(resaved(exported(lines)), "t.csv").lines() == lines);
}

} // namespace
} // namespace zub
