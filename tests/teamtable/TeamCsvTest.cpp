// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsv.h"
#include "TeamCsvRow.h"

#include "BlankRoster.h"
#include "ReadTeamFile.h"

#include "CsvTestSupport.h"
#include "ErrorOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

namespace zub {
namespace {

// The 38 column names in order. Columns are counted in two ways below: fields[n] from 0, but row()
// and the error messages from 1, so Line is fields[37] and column 38.
const std::string kHeader =
    "Kind,Slot,Pos,Name,AB,INN,H,2B,3B,HR,BB,SO,RBI,ERA,B,T,DEF/ERR,W,SB,L,CS,S,Gam,ST,HC,"
    "Gam-P 1,Gam-P 1 Pos,Gam-P 2,Gam-P 2 Pos,Gam-P 3,Gam-P 3 Pos,Gam-P 4,Gam-P 4 Pos,League,"
    "Division,Year,Team,Line";

std::string exported(const LineStore& lines, char separator = ',') {
    StringSink sink;
    exportTeamCsv(lines, sink, separator);
    return sink.text;
}

const std::string kSample = ZUB_TEST_DATA_DIR "/teamfile_sample.dat";

TEST(TeamCsv, SampleTeamGoesAsValuesAndComesBack) {
    const LineStore lines = readTeamFile(kSample);
    const std::string csv = exported(lines);
    const auto rows = test::readRows(csv);
    // A header row, then one row per line, so line i of the team is rows[i + 1]. ASSERT, because
    // the indexes below need those rows.
    ASSERT_EQ(rows.size(), lines.size() + 1);
    EXPECT_EQ(rows[1].fields[0], "Team");
    EXPECT_EQ(rows[1].fields[33], "N");
    EXPECT_EQ(rows[1].fields[36], "CUBS");
    EXPECT_EQ(rows[1].fields[16], "DEF");
    // 02     3 Zeile, M  366 ... 160-8 105-6 122-4: values, the Gam-P apart.
    const std::vector<std::string>& zeile = rows[3].fields;
    EXPECT_EQ(zeile[0], "Batter");
    // The file's 02 goes out as a plain number; the import has to put the leading zero back, which
    // the comparison with the original lines checks.
    EXPECT_EQ(zeile[1], "2");
    EXPECT_EQ(zeile[2], "3");
    EXPECT_EQ(zeile[3], "Zeile, M");
    EXPECT_EQ(zeile[4], "366");
    // 160-8 is split at its hyphen into a count and a position. Zeile has three such values, in
    // fields 25 to 30, so the fourth pair is empty.
    EXPECT_EQ(zeile[25], "160");
    EXPECT_EQ(zeile[26], "8");
    EXPECT_EQ(zeile[31], "");
    // Byte 0xF1 becomes the two bytes C3 B1. The literal is broken before the a, which the hex
    // escape would otherwise take in as another digit.
    EXPECT_EQ(rows[5].fields[3], "Pe\xC3\xB1"
                                 "a, E"); // Windows-1252 name
    EXPECT_EQ(rows[11].fields[0], "Pitchers");
    EXPECT_EQ(rows[12].fields[0], "Pitcher");
    EXPECT_EQ(rows[12].fields[13], "338"); // ERA
    EXPECT_EQ(rows[13].fields[24], "A");   // HC
    // Skips the header, whose last field is the word Line. That the last row's Line is empty as
    // well shows that a whole team carries no count of lines.
    for (const auto& row : std::span(rows).subspan(1))
        EXPECT_EQ(row.fields[37], "") << "row " << row.number << " went whole";

    EXPECT_EQ(importTeamCsv(csv, "t.csv"), lines);

    // Through files: the exported table read back gives the same bytes.
    const auto dir = std::filesystem::temp_directory_path();
    // The process number keeps two test runs at the same time from writing over each other's file.
    const std::string file = (dir / ("zub-team-" + std::to_string(::getpid()) + ".csv")).string();
    writeTeamCsvFile(file, lines);
    {
        // Closed before the file is removed, which Windows refuses while it
        // is open.
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), csv);
    }
    EXPECT_EQ(readTeamCsvFile(file), lines);
    std::filesystem::remove(file);
}

TEST(TeamCsv, OddLinesGoWholeBetweenBars) {
    const std::string batter = blankBatterLine(3);
    // Lines that values in columns would not give back exactly, and one whose name a spreadsheet
    // might take for a formula.
    const LineStore lines{
        "  N       E1984 CUBS",                  // line 0 without "*": a batter, too short
        std::string(batter).replace(40, 1, "x"), // a byte where no value stands
        "03 " + batter.substr(3) + " ",          // one character too long
        "07     6 =SUM(A1)                                                                     "
        "            ",                    // a formula as a name
        "09     6 Smith              069", // a leading zero, and short
        "*Pitchers but not quite",
        "",
        "\t\x80\xFF",
    };
    const auto rows = test::readRows(exported(lines));
    ASSERT_EQ(rows.size(), lines.size() + 1);
    // The kind is still given, from the line's beginning and its place: without a leading * it is
    // a batter before the *Pitchers line and a pitcher after it, even when the line is empty.
    const char* kinds[] = {"Batter", "Batter",   "Batter",  "Batter",
                           "Batter", "Pitchers", "Pitcher", "Pitcher"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(rows[i + 1].fields[0], kinds[i]) << i;
        EXPECT_EQ(rows[i + 1].fields[1], "") << i;
    }
    EXPECT_EQ(rows[5].fields[37], "|09     6 Smith              069|");
    // The bars tell an empty line from a row that has no Line value.
    EXPECT_EQ(rows[7].fields[37], "||");
    // Not a whole team: the last row counts its lines.
    EXPECT_EQ(rows[8].fields[37], "|\t\xE2\x82\xAC\xC3\xBF| 8 lines");
    // The bytes must survive the change of encoding both ways: 0x80 goes out as the three bytes E2
    // 82 AC and comes back as one.
    EXPECT_EQ(importTeamCsv(exported(lines), "t.csv"), lines);
}

TEST(TeamCsv, ANameThatAFormulaCouldBeginGoesWholeBetweenBars) {
    for (const char c : std::string_view("=+-@\t\r\n", 7)) {
        const std::string name = std::string(1, c) + "Smith";
        // Index 9 is character 10, where the name begins. The stretch replaced is as long as the
        // name, so the line keeps its length and the name's first character alone decides that it
        // goes whole.
        const std::string line = std::string(blankBatterLine(1)).replace(9, name.size(), name);
        const auto rows = test::readRows(exported(LineStore{line}));
        // Two rows even when the name holds a CR or LF: the line end stays inside its field.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].fields[3], "") << int(c);
        EXPECT_EQ(rows[1].fields[37], "|" + line + "| 1 lines") << int(c);
    }
}

TEST(TeamCsv, TakesASpreadsheetsResave) {
    // LibreOffice re-saved it: semicolons, no mark, values stripped, names
    // in another case, a Line padded outside its bars.
    const std::string resaved =
        "kind;slot;pos;name;ab;inn;h;2b;3b;hr;bb;so;rbi;era;b;t;def/err;w;sb;l;cs;s;gam;st;hc;"
        "gam-p 1;gam-p 1 pos;gam-p 2;gam-p 2 pos;gam-p 3;gam-p 3 pos;gam-p 4;gam-p 4 pos;league;"
        "division;year;team;line\r\n"
        "Team;;;;;;;;;;;;;;;;err;;;;;;;;;;;;;;;;;N;E;1984;CUBS;\r\n"
        "batter;1;6;Trammell, D;412;;135;27;4;40;54;28;36;;S;;21;;17;;1;;64;;;135;7;;;;;;;;;;;\r\n"
        "Pitchers;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n"
        "Pitcher; 10 ;1;Raines, "
        "H;;97;92;16;5;25;61;145;;338;;L;;18;;16;;13;23;22;2;;;;;;;;;;;;;\r\n"
        "Line;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;; |  x  |  5 lines \r\n";
    // The import finds the semicolons by itself and takes captions, kinds and the defense word in
    // lower case. The count on the last row matches the five rows, as a table that is not a whole
    // team needs.
    const LineStore lines = importTeamCsv(resaved, "t.csv");
    ASSERT_EQ(lines.size(), 5u);
    const LineStore sample = readTeamFile(kSample);
    // The first 27 characters, with League, Division, Year and Team, are the sample's; the defense
    // word is ERR here, so the rest comes from a fresh header line.
    EXPECT_EQ(lines[0], firstHeaderLine("ERR").replace(0, 27, sample[0].substr(0, 27)));
    // The row gave slot 1 and bare numbers; the leading zero and the padding are rebuilt.
    EXPECT_EQ(lines[1], sample[1]);
    EXPECT_EQ(lines[2], sample[10]);
    EXPECT_EQ(lines[3], sample[11]);
    // Blanks outside the bars are dropped, those inside belong to the line.
    EXPECT_EQ(lines[4], "  x  ");
}

// Builds one row of 38 fields without a line end, from columns counted from 1 as in the messages:
// {5, "1234"} sets fields[4], the AB. Values are joined as they come, so one with a comma, quote
// or line end must bring its own quotes, as in LineEndInLine.
std::string row(std::vector<std::pair<int, std::string>> values) {
    std::vector<std::string> fields(38);
    for (auto& [column, value] : values)
        fields[static_cast<std::size_t>(column - 1)] = value;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i > 0 ? "," : "") + fields[i];
    return text;
}

struct ImportErrorCase {
    const char* name;
    std::string rows; // after the header
    std::string message;
};

// A message gives file, row and column; WrongFieldCount has no column, as the row itself is wrong.
// None of these tables is a whole team, yet the messages speak of the cell or row, so those faults
// are told before a missing slot. LineAndValues points at the value in column 2, not at the Line
// in column 38. A value with a line end in it is told as byte numbers.
const ImportErrorCase kImportErrors[] = {
    {"TooLong", row({{1, "Batter"}, {2, "1"}, {5, "1234"}}),
     "t.csv:2:5: error: AB '1234' is longer than its 3 characters"},
    {"LetterInNumber", row({{1, "Batter"}, {2, "1"}, {5, "7.0"}}),
     "t.csv:2:5: error: AB '7.0' holds a character other than a digit"},
    {"SlotTooLong", row({{1, "Pitcher"}, {2, "100"}}),
     "t.csv:2:2: error: Slot '100' is longer than its 2 characters"},
    {"NoWindows1252", row({{1, "Batter"}, {2, "1"}, {4, "Snow \xE2\x98\x83"}}),
     "t.csv:2:4: error: Name 'Snow \xE2\x98\x83' holds a character with no Windows-1252 form"},
    {"WrongFieldCount", "Batter,1,2\r\n",
     "t.csv:2: error: the row has 3 fields; the header has 38"},
    {"NoSlot", row({{1, "Pitcher"}, {4, "Ace"}}),
     "t.csv:2:2: error: Slot is empty in a Pitcher row"},
    {"UnknownKind", row({{1, "Coach"}}),
     "t.csv:2:1: error: Kind 'Coach' is not Team, Pitchers, Bench, Batter, Pitcher or Line"},
    {"GamPWithoutPosition", row({{1, "Batter"}, {2, "1"}, {28, "12"}}),
     "t.csv:2:28: error: Gam-P 2 '12' has no Gam-P 2 Pos"},
    {"LineWithoutBars", row({{1, "Line"}, {38, "abc"}}),
     "t.csv:2:38: error: Line 'abc' is not wrapped in bars, as |...|"},
    {"LineAndValues", row({{1, "Batter"}, {2, "3"}, {38, "|x|"}}),
     "t.csv:2:2: error: Slot '3' stands beside a Line: a row holds either values or a Line"},
    {"ValueOfTheOtherKind", row({{1, "Batter"}, {2, "1"}, {6, "12"}}),
     "t.csv:2:6: error: INN '12' has no place in a Batter row"},
    {"LineEndInLine", row({{1, "Line"}, {38, "\"|a\nb|\""}}),
     "t.csv:2:38: error: Line byte 0x7C 0x61 0x0A 0x62 0x7C holds a line end or a NUL, which a "
     "team file cannot hold"},
    {"NotADefenseWord", row({{1, "Bench"}, {17, "XYZ"}}),
     "t.csv:2:17: error: DEF/ERR 'XYZ' is neither DEF nor ERR"},
    {"ErrorOnALaterRow", row({{1, "Pitchers"}}) + "\r\n" + row({{1, "Pitchers"}, {3, "1"}}),
     "t.csv:3:3: error: Pos '1' has no place in a Pitchers row"},
};

class TeamCsvImportError : public testing::TestWithParam<ImportErrorCase> {};

TEST_P(TeamCsvImportError, NamesRowColumnAndValue) {
    EXPECT_EQ(test::errorOf([] { importTeamCsv(kHeader + "\r\n" + GetParam().rows, "t.csv"); }),
              GetParam().message);
}

// The case's name becomes part of the test's, so it must be unique in the table and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Errors, TeamCsvImportError, testing::ValuesIn(kImportErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample's table, or that of its first 30 lines (not a whole team, so
// its last row counts them), with rows changed as a spreadsheet's user
// might: the import takes it whole or names the first row at fault.
struct ShapeCase {
    const char* name;
    // 37 is the whole team; 30 stops after slot 27 (the header, 27 slots, *Pitchers and *Bench).
    std::size_t lines;                                        // of the sample exported
    std::function<void(std::vector<std::string>& rows)> edit; // rows[0] the header
    std::string message;                                      // empty: imported
};

// Splits at each CR LF without regard to quotes, so no field may hold a line end, and the last row
// must end with CR LF too.
std::vector<std::string> rowsOf(const std::string& csv) {
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        rows.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return rows;
}

// Rows count from 1 with the header as row 1, as in the messages: row 5 is rows[4], which holds
// slot 03.
void eraseRow(std::vector<std::string>& rows, std::size_t row) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row - 1));
}
// The copy goes in before row `to`, and one past the last row appends it: the 30-line table has 31
// rows, so copyRow(r, 30, 32) adds at the end.
void copyRow(std::vector<std::string>& rows, std::size_t row, std::size_t to) {
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(to - 1), rows[row - 1]);
}

// One field and 37 commas make the 38 fields, and text put behind them lands in Line. RowAdded
// writes its first comma itself, hence the substr(1) there.
const std::string kRest(37, ','); // a row's fields after its first

// Line index i stands in row i + 2, which gives the numbers in the messages. Without a count the
// rows must follow the team's slots, so a deleted row is told at the row now in its place. With a
// count the number of lines is compared: one row deleted leaves 29 against 30. Once "30 lines" is
// cut off the last row, the table is held to a whole team again and ends before slot 28.
const ShapeCase kShapeCases[] = {
    {"Whole", 37, [](auto&) {}, ""},
    {"OddTeamWithItsCount", 30, [](auto&) {}, ""},
    {"RowDeleted", 37, [](auto& r) { eraseRow(r, 5); }, "t.csv:5: error: slot 03 is missing"},
    {"RowDuplicated", 37, [](auto& r) { copyRow(r, 5, 6); },
     "t.csv:6: error: rows 5 and 6 both give slot 03"},
    {"SlotChanged", 37, [](auto& r) { r[3].replace(0, 9, "Batter,1,"); },
     "t.csv:4: error: rows 3 and 4 both give slot 01"},
    {"RowAdded", 37, [](auto& r) { r.insert(r.begin() + 4, "Batter,12" + kRest.substr(1)); },
     "t.csv:5: error: slot 12 where slot 03 belongs"},
    {"RowAddedAtTheEnd", 37, [](auto& r) { r.push_back("Line" + kRest + "||"); },
     "t.csv:39: error: a row after slot 34, the team's last"},
    {"PitchersRowDeleted", 37, [](auto& r) { eraseRow(r, 12); },
     "t.csv:12: error: slot 10 where the *Pitchers row belongs"},
    {"LastRowDeleted", 37, [](auto& r) { r.pop_back(); },
     "t.csv:37: error: the table ends before slot 34"},
    {"TeamRowDeleted", 37, [](auto& r) { eraseRow(r, 2); },
     "t.csv:2: error: slot 01 where the team line (a line beginning with '*') belongs"},
    {"OnlyTheHeader", 37, [](auto& r) { r.resize(1); },
     "t.csv:1: error: the table has no rows: nothing to write"},
    {"OddTeamRowDeleted", 30, [](auto& r) { eraseRow(r, 5); },
     "t.csv:30: error: the table gives 29 lines where its last row counts 30: a row was added or "
     "deleted"},
    {"OddTeamRowAddedAfterTheCount", 30, [](auto& r) { copyRow(r, 30, 32); },
     "t.csv:31:38: error: a count of lines belongs on the last row, 32"},
    {"OddTeamTwoCounts", 30, [](auto& r) { copyRow(r, 31, 31); },
     "t.csv:32:38: error: a second count of lines; row 31 has one"},
    {"OddTeamWithoutItsCount", 30,
     [](auto& r) { r.back().erase(r.back().size() - std::string("30 lines").size()); },
     "t.csv:31: error: the table ends before slot 28"},
};

class TeamCsvShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(TeamCsvShape, ImportTakesAWholeTeamOrTheCountedLines) {
    std::vector<std::string> sample = readTeamFile(kSample).lines();
    sample.resize(GetParam().lines);
    // Exported after the cut, so the count on the last row is that of the lines kept, and the edit
    // starts from a table the import would take.
    std::vector<std::string> rows = rowsOf(exported(LineStore(sample)));
    GetParam().edit(rows);
    std::string csv;
    for (const std::string& row : rows)
        csv += row + "\r\n";
    if (GetParam().message.empty())
        EXPECT_EQ(importTeamCsv(csv, "t.csv").lines(), sample);
    else
        EXPECT_EQ(test::errorOf([&] { importTeamCsv(csv, "t.csv"); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Rows, TeamCsvShape, testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TeamCsv, RefusesATableThatIsNotATeam) {
    EXPECT_EQ(test::errorOf([] { importTeamCsv("", "t.csv"); }),
              "t.csv:1: error: the table has no header row");
    // The header is compared name by name, so the wrong third name is told, and not that the other
    // columns are missing.
    EXPECT_EQ(test::errorOf([] { importTeamCsv("Kind,Slot,Player\r\n", "t.csv"); }),
              "t.csv:1:3: error: the header has 'Player' where Pos belongs");
    std::vector<std::string> header;
    for (std::string_view name : teamCsvHeader())
        header.emplace_back(name);
    EXPECT_TRUE(looksLikeTeamCsv(header));
    // Without Line the other 37 names still agree, but a header must be complete to be known as a
    // team's table.
    header.pop_back();
    EXPECT_FALSE(looksLikeTeamCsv(header));
}

} // namespace
} // namespace zub
