// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// File names on Windows as a user gives them: any Unicode name (the program
// takes UTF-8, the system UTF-16), paths longer than 260 characters, plain
// or in the \\?\ form, forward slashes, names relative to the current
// folder. Each is saved new, saved again over itself, read and read ahead,
// and is found afterwards under exactly its own name with nothing beside it.
#include "ReadTeamFile.h"
#include "TeamFileReadAhead.h"
#include "WriteTeamFile.h"

#include "TeamFileFixtureWin32.h"

namespace zub {
namespace {

// How the name is given to the program.
enum class Form { Plain, LongForm, ForwardSlashes, RelativeToCurrentFolder, WithDotDot };

struct NameCase {
    const char* name;
    std::string folder; // below the case's folder, '/' between names; UTF-8
    std::string file;   // UTF-8
    Form form;
};

// Three names of 100 characters: with the temporary folder's, past 260.
const std::string kLongFolder =
    std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');

const NameCase kNameCases[] = {
    {"Spanish", "", "Pe\u00f1a.dat", Form::Plain},
    {"Japanese", "", "\u30c1\u30fc\u30e0\u540d\u7c3f.dat", Form::Plain},
    {"OutsideTheBasicPlane", "", "\U0001d11e Clef \U0001f3b5.dat", Form::Plain},
    {"UnicodeFoldersWithForwardSlashes", "Liga Espa\u00f1a/\u65e5\u672c", "Pe\u00f1a.dat",
     Form::ForwardSlashes},
    {"ForwardSlashes", "one/two", "team.dat", Form::ForwardSlashes},
    {"LongPath", kLongFolder, "team.dat", Form::Plain},
    {"LongPathInTheLongForm", kLongFolder, "team.dat", Form::LongForm},
    {"LongPathWithForwardSlashes", kLongFolder, "team.dat", Form::ForwardSlashes},
    {"LongUnicodePath", kLongFolder + "/Pe\u00f1a", "\u30c1\u30fc\u30e0 \U0001d11e.dat",
     Form::Plain},
    {"RelativeToTheCurrentFolder", "sub", "team.dat", Form::RelativeToCurrentFolder},
    {"WithDotDot", "sub", "team.dat", Form::WithDotDot},
};

void PrintTo(const NameCase& row, std::ostream* os) {
    *os << row.name;
}

std::string given(const NameCase& row, const fs::path& dir, const fs::path& file) {
    switch (row.form) {
    case Form::Plain:
        return utf8(file);
    case Form::LongForm:
        return utf8(longForm(file));
    case Form::ForwardSlashes:
        return genericUtf8(file);
    case Form::RelativeToCurrentFolder:
        return utf8(file.lexically_relative(dir));
    case Form::WithDotDot:
        return utf8(dir / "elsewhere" / ".." / file.lexically_relative(dir));
    }
    return {};
}

class TeamFileNameTest : public TeamFileInItsFolderTest,
                         public testing::WithParamInterface<NameCase> {};

TEST_P(TeamFileNameTest, IsSavedReadAndFoundUnderItsOwnName) {
    const NameCase& row = GetParam();
    const fs::path folder = row.folder.empty() ? dir : dir / pathFromUtf8(row.folder);
    makeFolders(dir, pathFromUtf8(row.folder));
    const fs::path file = (folder / pathFromUtf8(row.file)).make_preferred();
    const std::string path = given(row, dir, file);
    // In the team file's own bytes (Windows-1252): Peña.
    const std::vector<std::string> lines = {"second", std::string("Pe") + '\xf1' + "a"};

    writeTeamFile(path, {"first"});
    writeTeamFile(path, lines);

    EXPECT_EQ(readTeamFile(path), lines);
    TeamFileReadAhead ahead(path);
    EXPECT_EQ(ahead.take(), lines);
    EXPECT_EQ(snapshot(longForm(folder)),
              (std::map<std::string, std::string>{{row.file, joinCrLf(lines)}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamFileNameTest, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
