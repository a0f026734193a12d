// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Team files that cannot be read or written on Windows: each case reports
// its error and changes nothing. Names that are no disk file (devices in any
// folder, the device namespace, pipes, folders) are refused by the read, by
// start-up's read ahead and by the save alike, without waiting: every step
// runs under a watchdog, so one that waits for good fails its case.
#include "ReadTeamFile.h"
#include "TeamFileReadAhead.h"
#include "WriteTeamFile.h"

#include "TeamFileFixtureWin32.h"

#include <optional>

#include <sddl.h>

namespace zub {
namespace {

enum class Operation { Read, ReadAhead, Save };

void perform(Operation operation, const std::string& path, const std::vector<std::string>& roster) {
    switch (operation) {
    case Operation::Read:
        readTeamFile(path);
        break;
    case Operation::ReadAhead: {
        TeamFileReadAhead ahead(path);
        ahead.take();
        break;
    }
    case Operation::Save:
        writeTeamFile(path, roster);
        break;
    }
}

std::string refusal(Operation operation, const std::string& path) {
    return (operation == Operation::Save ? "Cannot create file " : "Cannot open file ") + path;
}

struct RefusedCase {
    const char* name;
    // Sets the case up in its folder; gives the name to read or save.
    std::function<std::string(const fs::path& dir, const std::string& pipe)> setup;
};

std::string in(const fs::path& dir, const char* name) {
    return utf8(dir / pathFromUtf8(name));
}

std::string drive(const fs::path& dir) {
    return utf8(dir.root_name());
}

const RefusedCase kRefusedCases[] = {
    // Device names, in the current folder or any other, with or without an
    // extension, in any letter case.
    {"Con", [](auto&, auto&) { return std::string("CON"); }},
    {"ConWithExtension", [](auto& d, auto&) { return in(d, "con.dat"); }},
    {"NulTxt", [](auto& d, auto&) { return in(d, "nul.txt"); }},
    {"AuxInMixedCase", [](auto& d, auto&) { return in(d, "AuX"); }},
    {"PrnWithTrailingDotsAndSpaces", [](auto& d, auto&) { return in(d, "Prn. . "); }},
    {"NulBeforeSpaceAndExtension", [](auto& d, auto&) { return in(d, "nul .dat"); }},
    {"Com1", [](auto& d, auto&) { return in(d, "COM1"); }},
    {"Com0WithExtension", [](auto& d, auto&) { return in(d, "com0.dat"); }},
    {"Lpt9", [](auto& d, auto&) { return in(d, "LPT9"); }},
    {"ComSuperscriptOne", [](auto& d, auto&) { return in(d, "COM\u00b9"); }},
    {"LptSuperscriptThreeWithExtension", [](auto& d, auto&) { return in(d, "lpt\u00b3.dat"); }},
    {"ConsoleInput", [](auto&, auto&) { return std::string("CONIN$"); }},
    {"ConsoleOutputWithExtension", [](auto& d, auto&) { return in(d, "conout$.dat"); }},
    {"NulInAMissingFolder", [](auto& d, auto&) { return in(d, "missing/NUL"); }},
    {"NulWithForwardSlashes", [](auto& d, auto&) { return genericUtf8(d) + "/nul"; }},
    {"NulOnTheDrive", [](auto& d, auto&) { return drive(d) + "nul"; }},
    {"NulInTheLongForm", [](auto& d, auto&) { return "\\\\?\\" + in(d, "nul.dat"); }},
    // The device namespace.
    {"DeviceNul", [](auto&, auto&) { return std::string("\\\\.\\NUL"); }},
    {"DeviceConsole", [](auto&, auto&) { return std::string("\\\\.\\CON"); }},
    {"DeviceVolume", [](auto& d, auto&) { return "\\\\.\\" + drive(d); }},
    {"DevicePhysicalDrive", [](auto&, auto&) { return std::string("\\\\.\\PhysicalDrive0"); }},
    {"LongFormNul", [](auto&, auto&) { return std::string("\\\\?\\NUL"); }},
    {"NtFormNul", [](auto&, auto&) { return std::string("\\??\\NUL"); }},
    {"GlobalRootNull", [](auto&, auto&) { return std::string("\\\\?\\GLOBALROOT\\Device\\Null"); }},
    // A pipe whose server never answers, named in every way that reaches it.
    {"Pipe", [](auto&, auto& p) { return "\\\\.\\pipe\\" + p; }},
    {"PipeWithForwardSlashes", [](auto&, auto& p) { return "//./pipe/" + p; }},
    {"PipeWithMixedSlashes", [](auto&, auto& p) { return "\\\\./pipe\\" + p; }},
    {"PipeInUpperCase", [](auto&, auto& p) { return "\\\\.\\PIPE\\" + p; }},
    {"PipeInTheLongForm", [](auto&, auto& p) { return "\\\\?\\pipe\\" + p; }},
    {"PipeInTheNtForm", [](auto&, auto& p) { return "\\??\\pipe\\" + p; }},
    {"PipeThroughGlobalRoot",
     [](auto&, auto& p) { return "\\\\?\\GLOBALROOT\\Device\\NamedPipe\\" + p; }},
    {"PipeOnAServer", [](auto&, auto& p) { return "\\\\localhost\\pipe\\" + p; }},
    // Folders.
    {"Folder",
     [](auto& d, auto&) {
         fs::create_directory(d / "folder.dat");
         return in(d, "folder.dat");
     }},
    {"FolderWithTrailingBackslash",
     [](auto& d, auto&) {
         fs::create_directory(d / "folder.dat");
         return in(d, "folder.dat") + "\\";
     }},
    {"DriveRoot", [](auto& d, auto&) { return drive(d) + "\\"; }},
};

struct RefusedRow {
    RefusedCase refused;
    Operation operation;
};

void PrintTo(const RefusedRow& row, std::ostream* os) {
    *os << row.refused.name;
}

std::vector<RefusedRow> refusedRows() {
    std::vector<RefusedRow> rows;
    for (const RefusedCase& refused : kRefusedCases)
        for (const Operation operation : {Operation::Read, Operation::ReadAhead, Operation::Save})
            rows.push_back({refused, operation});
    return rows;
}

std::string rowName(const RefusedRow& row) {
    static const char* const kOperations[] = {"Read", "ReadAhead", "Save"};
    return std::string(kOperations[static_cast<int>(row.operation)]) + row.refused.name;
}

class RefusedNameTest : public TeamFileInItsFolderTest,
                        public testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedNameTest, IsRefusedWithoutWaitingAndChangesNothing) {
    const RefusedRow& row = GetParam();
    SilentPipe pipe;
    ASSERT_TRUE(pipe.made()) << "no named pipe: error " << ::GetLastError();
    const std::string path = row.refused.setup(dir, pipe.name());
    const auto before = snapshot(dir);
    const auto marksBefore = marks(dir);

    EXPECT_EQ(outcomeWithin(
                  [operation = row.operation, path] { perform(operation, path, blankRoster()); }),
              refusal(row.operation, path));
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_EQ(marks(dir), marksBefore);
    EXPECT_FALSE(pipe.clientCame()) << "the pipe was opened";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedNameTest, testing::ValuesIn(refusedRows()),
                         [](const auto& info) { return rowName(info.param); });

// Saves and reads that fail for what is in the way: each reports its error
// and leaves every file as it was, with no new file left beside them.
struct Prepared {
    fs::path file;
    fs::path folder;        // where the case's files are: the case's folder or the small disk
    std::string skipReason; // what this system cannot show
    std::vector<std::string> roster = blankRoster(); // what a save writes
};

const std::string kOldBytes = "old content\r\n";

Prepared missingFile(const fs::path& dir) {
    return {dir / "missing.dat", dir, {}};
}

Prepared inMissingFolder(const fs::path& dir) {
    return {dir / "missing" / "team.dat", dir, {}};
}

Prepared oldFile(const fs::path& dir) {
    writeBytes(dir / "team.dat", kOldBytes);
    return {dir / "team.dat", dir, {}};
}

Prepared readOnlyFile(const fs::path& dir) {
    Prepared prepared = oldFile(dir);
    ::SetFileAttributesW(prepared.file.c_str(), FILE_ATTRIBUTE_READONLY);
    return prepared;
}

// A folder whose rights let nobody add a file: the old file inside may be
// written, but the new one cannot be made beside it.
Prepared folderDenyingWrites(const fs::path& dir) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    writeBytes(locked / "team.dat", kOldBytes);
    // Denied to everyone: adding a file or a folder, deleting what is inside.
    PSECURITY_DESCRIPTOR rights = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(D;;0x46;;;WD)(A;OICI;FA;;;WD)", SDDL_REVISION_1, &rights, nullptr))
        return {{}, dir, "no security descriptor: error " + std::to_string(::GetLastError())};
    const bool set = ::SetFileSecurityW(locked.c_str(), DACL_SECURITY_INFORMATION, rights);
    ::LocalFree(rights);
    if (!set)
        return {
            {}, dir, "cannot set the folder's rights: error " + std::to_string(::GetLastError())};
    // Wine keeps the rights but lets everyone write all the same.
    const fs::path probe = locked / "probe.dat";
    const Handle made(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (made.valid()) {
        ::DeleteFileW(probe.c_str());
        return {{}, dir, "this system does not enforce a folder's rights (Wine does not)"};
    }
    return {locked / "team.dat", dir, {}};
}

// A folder of its own on the small disk that ZUB_TEST_FULL_DISK names, and a
// roster larger than the whole disk, which cannot fit however much of it is
// free when the save begins.
Prepared onFullDisk(bool withOldFile) {
    const fs::path disk = fullDiskFolder();
    if (disk.empty())
        return {{}, {}, "ZUB_TEST_FULL_DISK is not set: no small disk to fill"};
    const fs::path folder = makeFolderIn(disk);
    if (folder.empty())
        return {{}, {}, "cannot make a folder in ZUB_TEST_FULL_DISK (" + utf8(disk) + ")"};
    if (withOldFile)
        writeBytes(folder / "team.dat", kOldBytes);
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error || space.capacity > (64u << 20))
        return {{}, folder, "ZUB_TEST_FULL_DISK is not on a small disk (64 MB at most)"};
    return {folder / "team.dat",
            folder,
            {},
            std::vector<std::string>(space.capacity / kLongest.size() + 16, kLongest)};
}

struct FailureCase {
    const char* name;
    Operation operation;
    std::function<Prepared(const fs::path& dir)> prepare;
    std::string message; // with "%s" for the file name
    // Another program holds the file open, sharing only this with others.
    std::optional<DWORD> heldSharing = std::nullopt;
};

const FailureCase kFailureCases[] = {
    {"ReadMissing", Operation::Read, missingFile, "Cannot open file %s"},
    {"ReadAheadMissing", Operation::ReadAhead, missingFile, "Cannot open file %s"},
    {"ReadHeldWithoutSharing", Operation::Read, oldFile, "Cannot open file %s", 0},
    {"ReadAheadHeldWithoutSharing", Operation::ReadAhead, oldFile, "Cannot open file %s", 0},
    {"SaveHeldWithoutSharing", Operation::Save, oldFile, "Cannot create file %s", 0},
    {"SaveHeldWithoutDeleteSharing", Operation::Save, oldFile, "Cannot create file %s",
     FILE_SHARE_READ | FILE_SHARE_WRITE},
    {"SaveHeldWithoutWriteSharing", Operation::Save, oldFile, "Cannot create file %s",
     FILE_SHARE_READ | FILE_SHARE_DELETE},
    // Refused, not cleared.
    {"SaveReadOnly", Operation::Save, readOnlyFile, "Cannot create file %s"},
    {"SaveInAMissingFolder", Operation::Save, inMissingFolder, "Cannot create file %s"},
    {"SaveInAFolderDenyingWrites", Operation::Save, folderDenyingWrites, "Cannot create file %s"},
    {"SaveOnAFullDisk", Operation::Save, [](auto&) { return onFullDisk(true); },
     "Stream write error"},
    {"SaveNewFileOnAFullDisk", Operation::Save, [](auto&) { return onFullDisk(false); },
     "Stream write error"},
};

void PrintTo(const FailureCase& row, std::ostream* os) {
    *os << row.name;
}

// A folder elsewhere than the case's goes with the case.
struct RemovedAtEnd {
    ~RemovedAtEnd() { removeTestFolder(folder); }
    fs::path folder;
};

class TeamFileFailureTest : public TeamFileInItsFolderTest,
                            public testing::WithParamInterface<FailureCase> {};

TEST_P(TeamFileFailureTest, ReportsAndChangesNothing) {
    const FailureCase& row = GetParam();
    const Prepared prepared = row.prepare(dir);
    const RemovedAtEnd removed{prepared.folder != dir ? prepared.folder : fs::path()};
    if (!prepared.skipReason.empty())
        GTEST_SKIP() << prepared.skipReason;
    const std::string path = utf8(prepared.file);
    const auto before = snapshot(prepared.folder);
    const auto marksBefore = marks(prepared.folder);

    Handle held;
    if (row.heldSharing)
        held = holdOpen(prepared.file, *row.heldSharing);
    const std::string outcome =
        outcomeWithin([operation = row.operation, path, roster = prepared.roster] {
            perform(operation, path, roster);
        });
    held.reset();

    std::string expected = row.message;
    if (const std::size_t at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path);
    EXPECT_EQ(outcome, expected);
    // Old bytes and marks unchanged, and no new file left.
    EXPECT_EQ(snapshot(prepared.folder), before);
    EXPECT_EQ(marks(prepared.folder), marksBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamFileFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
