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
#include <thread>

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

// Bytes go to the file and come back as they are, with no meaning as text:
// every byte value, and the line ends and the Ctrl-Z that a text mode would
// change. Two threads read one open file at once, each its own pieces, so a
// read that went by a shared file position would put bytes in wrong places.
TEST_F(FileSystemTest, EveryByteIsSavedAndReadByTwoThreadsAsItIs) {
    std::string bytes;
    for (int round = 0; round < 512; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>(value);
        for (const char* const ends : {"\r", "\n", "\r\n", "\n\r", "\r\r\n", "\x1a", "\r\n\x1a"})
            bytes += ends;
    }
    const fs::path path = dir / "every.dat";
    {
        FileSave save;
        ASSERT_TRUE(save.begin(utf8(path)));
        // Writes of uneven sizes, one of them empty.
        const std::size_t cuts[] = {0, 1, 1, 4097, bytes.size()};
        for (std::size_t i = 1; i < std::size(cuts); ++i) {
            ASSERT_TRUE(save.write(bytes.data() + cuts[i - 1], cuts[i] - cuts[i - 1]));
        }
        ASSERT_TRUE(save.finish());
        ASSERT_TRUE(save.replace());
    }
    ASSERT_TRUE(readBytes(path) == bytes) << "the file differs from the bytes saved";

    InputFile file;
    ASSERT_TRUE(file.open(utf8(path)));
    ASSERT_EQ(file.size(), bytes.size());
    constexpr std::size_t kPiece = 4099;
    std::string read(bytes.size(), '?');
    bool failed[2] = {false, false};
    const auto reader = [&](std::size_t first) {
        for (int pass = 0; pass < 20; ++pass) {
            for (std::size_t at = first * kPiece; at < bytes.size(); at += 2 * kPiece) {
                const std::size_t want = std::min(kPiece, bytes.size() - at);
                std::size_t got = 0;
                while (got < want) {
                    const std::optional<std::size_t> n =
                        file.readAt(at + got, read.data() + at + got, want - got);
                    if (!n || *n == 0) {
                        failed[first] = true;
                        return;
                    }
                    got += *n;
                }
            }
        }
    };
    {
        std::jthread even(reader, 0);
        std::jthread odd(reader, 1);
    }
    EXPECT_FALSE(failed[0]);
    EXPECT_FALSE(failed[1]);
    EXPECT_TRUE(read == bytes) << "the bytes read differ from those saved";
    char past;
    EXPECT_EQ(file.readAt(bytes.size(), &past, 1), 0u);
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
