// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The file system's steps on their own, on any system: reads at offsets, the
// handle's moves, and a save given up at any step leaving the folder as it
// was. What files are refused, and every error a save can meet, are tried
// through the team file's reading and writing (tests/roster).
#include "FileSystem.h"

#include "PathText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace zub {
namespace {

class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        do
            dir = fs::temp_directory_path() / ("zub-filesystem-" + std::to_string(random()));
        while (!fs::create_directory(dir));
    }
    void TearDown() override { fs::remove_all(dir); }

    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The folder's files with their content.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(dir))
            entries[utf8(entry.path().filename())] = readBytes(entry.path());
        return entries;
    }

    fs::path dir;
};

TEST_F(FileSystemTest, ReadsAtAnyOffsetAndNothingPastTheEnd) {
    const std::string bytes = std::string("a\r\nb\0c", 6) + "\xff";
    writeBytes(dir / "f.dat", bytes);
    InputFile file;
    ASSERT_TRUE(file.open(utf8(dir / "f.dat")));
    EXPECT_EQ(file.size(), bytes.size());

    struct Read {
        std::uint64_t offset;
        std::size_t size;
        std::string bytes;
    };
    const Read reads[] = {
        {0, 7, bytes}, {3, 2, bytes.substr(3, 2)}, {5, 10, bytes.substr(5)}, {7, 4, ""},
        {100, 4, ""},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(read.offset);
        char into[16] = {};
        const std::optional<std::size_t> n = file.readAt(read.offset, into, read.size);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(std::string(into, *n), read.bytes);
    }
}

TEST_F(FileSystemTest, AMovedFileKeepsItsHandle) {
    writeBytes(dir / "f.dat", "abc");
    InputFile first;
    ASSERT_TRUE(first.open(utf8(dir / "f.dat")));
    InputFile second(std::move(first));
    EXPECT_FALSE(first.isOpen());
    InputFile third;
    third = std::move(second);
    EXPECT_FALSE(second.isOpen());
    ASSERT_TRUE(third.isOpen());
    EXPECT_EQ(third.size(), 3u);
    char into[3];
    EXPECT_EQ(third.readAt(0, into, 3), 3u);
    EXPECT_EQ(std::string(into, 3), "abc");
}

// How far a save gets before it is given up.
enum class Reached { Begun, Written, Finished, Replaced };

struct SaveCase {
    const char* name;
    bool existing; // the target exists before the save
    Reached reached;
};

const SaveCase kSaveCases[] = {
    {"NewGivenUpBegun", false, Reached::Begun},
    {"NewGivenUpWritten", false, Reached::Written},
    {"NewGivenUpFinished", false, Reached::Finished},
    {"NewReplaced", false, Reached::Replaced},
    {"OldGivenUpBegun", true, Reached::Begun},
    {"OldGivenUpWritten", true, Reached::Written},
    {"OldGivenUpFinished", true, Reached::Finished},
    {"OldReplaced", true, Reached::Replaced},
};

void PrintTo(const SaveCase& row, std::ostream* os) {
    *os << row.name;
}

class FileSaveTest : public FileSystemTest, public testing::WithParamInterface<SaveCase> {};

// Given up at any step the folder is as it was, the new file gone; replaced,
// the target holds the new bytes and nothing else is left.
TEST_P(FileSaveTest, LeavesTheOldFileOrTheNewOne) {
    const SaveCase& row = GetParam();
    const fs::path target = dir / "team.dat";
    if (row.existing)
        writeBytes(target, "old");
    const auto before = files();
    {
        FileSave save;
        ASSERT_TRUE(save.begin(utf8(target)));
        if (row.reached >= Reached::Written) {
            ASSERT_TRUE(save.write("new", 3));
        }
        if (row.reached >= Reached::Finished) {
            ASSERT_TRUE(save.finish());
        }
        if (row.reached >= Reached::Replaced) {
            ASSERT_TRUE(save.replace());
        }
    }
    if (row.reached == Reached::Replaced)
        EXPECT_EQ(files(), (std::map<std::string, std::string>{{"team.dat", "new"}}));
    else
        EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSaveTest, testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
