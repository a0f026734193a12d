// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Reading team files on a real file system: the framing of lines, the read
// helped by a second thread, start-up's read ahead, files that end before or
// after the size they report.
#include "ReadTeamFile.h"

#include "Errors.h"
#include "LineList.h"
#include "TeamFileFixture.h"
#include "TeamFileRead.h"
#include "TeamFileReadAhead.h"
#include "TeamTextSplitter.h"

#include <fstream>
#include <random>

namespace zub {
namespace {

struct FramingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    const char* error = nullptr; // message after "Cannot open file <name>"
};

const std::string kTooLong(kMaxLineLength + 1, 'x');

const FramingCase kFramingCases[] = {
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"LoneLf", "a\nb\n", {"a", "b"}},
    {"LoneCr", "a\rb\r", {"a", "b"}},
    {"MixedLineEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"LfCrEndsLineThenEmptyLine", "a\n\rb", {"a", "", "b"}},
    {"CrCrLfEndsLineThenEmptyLine", "a\r\r\nb", {"a", "", "b"}},
    {"LastLineWithoutLineEnd", "a\r\nb", {"a", "b"}},
    {"OneCrLfAtEndAddsNoLine", "a\r\n", {"a"}},
    {"TwoCrLfAtEndAddOneEmptyLine", "a\r\n\r\n", {"a", ""}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"EmptyLinesInside", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
    {"EmptyFile", "", {}},
    {"NulEndsText", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
    // Long enough for the scan's sixteen-byte steps.
    {"NulInsideLongLine",
     std::string(40, 'x') + std::string("\0", 1) + std::string(20, 'y') + "\r\n",
     {std::string(40, 'x')}},
    {"LineEndsInsideLongText",
     std::string(20, 'a') + "\r" + std::string(20, 'b') + "\n\r" + std::string(17, 'c'),
     {std::string(20, 'a'), std::string(20, 'b'), "", std::string(17, 'c')}},
    {"NulFirst", std::string("\0a\r\n", 4), {}},
    {"LongLineAfterNulIgnored", std::string("a\0", 2) + kTooLong, {"a"}},
    {"TabsHighBytesAndSpacesPassThrough",
     " \t01\x80\x93\xff  \r\n\xe9t\xe9",
     {" \t01\x80\x93\xff  ", "\xe9t\xe9"}},
    {"LineOf4095Accepted", "a\r\n" + kLongest + "\r\n" + kLongest, {"a", kLongest, kLongest}},
    {"LineOf4096Refused",
     "a\r\n" + kTooLong + "\r\nb\r\n",
     {},
     ": line 2 is longer than 4095 characters"},
    {"LastLineOf4096Refused", "a\rb\r" + kTooLong, {}, ": line 3 is longer than 4095 characters"},
};

void PrintTo(const FramingCase& row, std::ostream* os) {
    *os << row.name;
}

class TeamFileFramingTest : public TeamFileTest, public testing::WithParamInterface<FramingCase> {};

TEST_P(TeamFileFramingTest, ReadsLines) {
    const FramingCase& row = GetParam();
    const std::string path = utf8(dir / "team.dat");
    writeBytes(dir / "team.dat", row.bytes);

    // The caller's pattern: the roster is replaced only by a finished read.
    const std::vector<std::string> before = {"kept"};
    LineList roster(before);
    if (row.error) {
        try {
            roster.assign(readTeamFile(path));
            FAIL() << "no error";
        } catch (const ELineTooLong& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + path + row.error);
        }
        EXPECT_EQ(roster.lines(), before);
    } else {
        roster.assign(readTeamFile(path));
        EXPECT_EQ(roster.lines(), row.lines);
    }
}

// A helper that reads first, from the end in tiny pieces, meets the reading
// thread inside the text, at a line end, inside a CR LF or a long line.
TEST_P(TeamFileFramingTest, HelpedReadsGiveTheSameLines) {
    const FramingCase& row = GetParam();
    const std::string path = utf8(dir / "team.dat");
    writeBytes(dir / "team.dat", row.bytes);

    for (const std::size_t piece : {1, 2, 3, 7, 64}) {
        SCOPED_TRACE(piece);
        TeamFileRead read(path, piece);
        read.open();
        read.help();
        if (row.error) {
            try {
                read.run();
                ADD_FAILURE() << "no error";
            } catch (const ELineTooLong& e) {
                EXPECT_EQ(e.what(), "Cannot open file " + path + row.error);
            }
        } else {
            EXPECT_EQ(read.run(), row.lines);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamFileFramingTest, testing::ValuesIn(kFramingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Large enough that a helper thread reads beside the reading one, and that
// start-up's read ahead is helped by the thread that takes it.
TEST_F(TeamFileTest, ALargeFileReadByTwoThreadsGivesItsLines) {
    std::mt19937 random(20261215);
    std::string bytes;
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    while (bytes.size() < (9u << 20)) {
        bytes.append(random() % 120, static_cast<char>('A' + random() % 26));
        bytes += ends[random() % 4];
    }
    const std::string path = utf8(dir / "large.dat");
    writeBytes(dir / "large.dat", bytes);
    const std::vector<std::string> lines = splitTeamText(bytes, path).lines();

    EXPECT_EQ(readTeamFile(path), lines);
    TeamFileReadAhead ahead(path);
    EXPECT_EQ(ahead.take(), lines);
}

// Bytes added after the helper has read are read too; a file cut short
// before the reading thread's part ends there.
TEST_F(TeamFileTest, AFileChangedAfterTheHelperReadIsReadAsItStands) {
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "line " + std::to_string(i) + "\r\n";
    const fs::path file = dir / "team.dat";
    const std::string path = utf8(file);
    writeBytes(file, bytes);

    TeamFileRead grown(path, 16);
    grown.open();
    grown.help();
    std::ofstream(file, std::ios::binary | std::ios::app) << "tail\r\n";
    EXPECT_EQ(grown.run(), splitTeamText(bytes + "tail\r\n", path).lines());

    writeBytes(file, bytes);
    TeamFileRead cut(path, 16);
    cut.open();
    cut.help();
    fs::resize_file(file, 21); // inside the first three pieces, left to the reading thread
    EXPECT_EQ(cut.run(), splitTeamText(bytes.substr(0, 21), path).lines());
}

// A file is read to its end, not to the size it reports: past the first
// read buffer (and see ReadTeamFileTestPosix.cpp for a file that reports no
// size at all).
TEST_F(TeamFileTest, ReadsAFileToItsEnd) {
    const std::vector<std::string> lines(12000, std::string(98, 'p'));
    const fs::path large = dir / "large.dat";
    writeBytes(large, joinCrLf(lines));
    ASSERT_GT(fs::file_size(large), 1u << 20);
    EXPECT_EQ(readTeamFile(utf8(large)), lines);
}

} // namespace
} // namespace zub
