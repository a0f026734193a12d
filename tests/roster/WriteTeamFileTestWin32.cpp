// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Writing team files on Windows: the replaced file keeps its hidden and
// system marks, a program reading the old file keeps reading it, symbolic
// links stay and their target is written.
#include "WriteTeamFile.h"

#include "TeamFileFixtureWin32.h"

namespace zub {
namespace {

constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;

struct MarksCase {
    const char* name;
    bool existing; // the file is there before the save, with these marks
    DWORD marks;
};

const MarksCase kMarksCases[] = {
    {"NewFile", false, 0},
    {"Unmarked", true, 0},
    {"Hidden", true, FILE_ATTRIBUTE_HIDDEN},
    {"System", true, FILE_ATTRIBUTE_SYSTEM},
    {"HiddenAndSystem", true, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
};

void PrintTo(const MarksCase& row, std::ostream* os) {
    *os << row.name;
}

class ReplacedMarksTest : public TeamFileTest, public testing::WithParamInterface<MarksCase> {};

// The new file is hidden while it is written: once in place it has the old
// file's marks, or none, and nothing else is left.
TEST_P(ReplacedMarksTest, AreKept) {
    const MarksCase& row = GetParam();
    const fs::path file = dir / "team.dat";
    if (row.existing) {
        writeBytes(file, "old\r\n");
        ASSERT_TRUE(::SetFileAttributesW(file.c_str(), row.marks | FILE_ATTRIBUTE_ARCHIVE));
    }

    writeTeamFile(utf8(file), {"new"});

    EXPECT_EQ(::GetFileAttributesW(file.c_str()) & kMarks, row.marks);
    EXPECT_EQ(snapshot(dir), (std::map<std::string, std::string>{{"team.dat", "new\r\n"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedMarksTest, testing::ValuesIn(kMarksCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string readAll(HANDLE handle) {
    std::string bytes;
    char buffer[256];
    DWORD got = 0;
    while (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    return bytes;
}

// A program that opened the old file, sharing deletion as a reader should,
// keeps reading the old content: the new file takes the old one's place, it
// never rewrites it. Once that reader is done, the old file is gone.
TEST_F(TeamFileTest, AReaderSharingDeletionKeepsTheOldContent) {
    const fs::path file = dir / "team.dat";
    writeBytes(file, "old\r\n");
    Handle reader = holdOpen(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(reader.valid());

    writeTeamFile(utf8(file), {"new"});

    EXPECT_EQ(readAll(reader.get()), "old\r\n");
    EXPECT_EQ(readBytes(file), "new\r\n");
    reader.reset();
    EXPECT_EQ(snapshot(dir), (std::map<std::string, std::string>{{"team.dat", "new\r\n"}}));
}

// Makes a symbolic link to a file, or says why there is none.
std::string symbolicLink(const fs::path& link, const fs::path& target) {
    if (!::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return "cannot make a symbolic link here (error " + std::to_string(::GetLastError()) +
               "; it needs developer mode or the privilege to make links)";
    const DWORD attributes = ::GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return "CreateSymbolicLinkW reports success but makes no link (as Wine's does)";
    return {};
}

bool isLink(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A relative link to an absolute link to the file: both links stay, the file
// gets the new content, and no new file is left in either folder.
TEST_F(TeamFileTest, SymbolicLinksStayAndTheirTargetIsWritten) {
    fs::create_directory(dir / "real");
    const fs::path file = dir / "real" / "team.dat";
    writeBytes(file, "old\r\n");
    if (const std::string missing = symbolicLink(dir / "real" / "absolute.dat", file);
        !missing.empty())
        GTEST_SKIP() << missing;
    if (const std::string missing = symbolicLink(dir / "link.dat", "real\\absolute.dat");
        !missing.empty())
        GTEST_SKIP() << missing;

    writeTeamFile(utf8(dir / "link.dat"), {"new"});

    EXPECT_TRUE(isLink(dir / "link.dat"));
    EXPECT_TRUE(isLink(dir / "real" / "absolute.dat"));
    EXPECT_FALSE(isLink(file));
    // Read through the links, every name gives the new content.
    EXPECT_EQ(snapshot(dir), (std::map<std::string, std::string>{
                                 {"link.dat", "new\r\n"},
                                 {"real", "<folder>"},
                                 {"real/absolute.dat", "new\r\n"},
                                 {"real/team.dat", "new\r\n"},
                             }));
}

} // namespace
} // namespace zub
