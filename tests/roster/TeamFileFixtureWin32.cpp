// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFileFixtureWin32.h"

#include "Errors.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace zub {

namespace {

// Makes and removes the Windows tests' folders, holds files and pipes open, and runs steps that
// might hang under a time limit. snapshot(), marks() and removeTestFolder() all go through walk(),
// which hands each entry to a callback, a folder before its content. They start it from a
// longForm() path, which lifts the usual length limit and the special reading of device names. A
// case's folder is also its current folder between SetUp() and TearDown(), which must leave it
// before removing it.
std::string randomLetters() {
    static std::mt19937 generator{std::random_device{}() ^ ::GetCurrentProcessId()};
    std::string letters;
    for (int i = 0; i < 10; ++i)
        letters += static_cast<char>('a' + generator() % 26);
    return letters;
}

// Every entry below `folder` (a long-form path), a folder before what is in
// it: its name below the top with '/' between names, its long-form path and
// its attributes. Linked folders are not entered.
void walk(const std::wstring& folder, const std::string& prefix,
          const std::function<void(const std::string&, const std::wstring&, DWORD)>& visit) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    // A folder that cannot be listed adds no entries and reports nothing.
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        // Following these two would walk the same folder again, or the one above it, without end.
        if (name == L"." || name == L"..")
            continue;
        // In folder "locked" the prefix is "locked/", so team.dat gets the key "locked/team.dat".
        const std::string key = prefix + utf8(fs::path(name));
        const std::wstring path = folder + L"\\" + name;
        visit(key, path, found.dwFileAttributes);
        // A link may lead out of the test's folder, where removeTestFolder() would then delete, or
        // back up into it, where the walk would not end.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
            (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            walk(path, key + "/", visit);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

std::optional<std::string> contentOf(const std::wstring& path) {
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // The end of the file is a successful read of 0 bytes, so success alone cannot end the loop.
    while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    return bytes;
}

} // namespace

std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    walk(longForm(dir).wstring(), "",
         [&](const std::string& name, const std::wstring& path, DWORD attributes) {
             entries[name] = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                                 ? "<folder>"
                                 : contentOf(path).value_or("<unreadable>");
         });
    return entries;
}

std::map<std::string, DWORD> marks(const fs::path& dir) {
    std::map<std::string, DWORD> entries;
    walk(longForm(dir).wstring(), "",
         [&](const std::string& name, const std::wstring&, DWORD attributes) {
             entries[name] = attributes;
         });
    return entries;
}

fs::path makeFolderIn(const fs::path& parent) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Made absolute because longForm() needs it and because a case changes the current folder
        // afterwards.
        const fs::path dir = fs::absolute(parent) / ("zub-teamfile-" + randomLetters());
        std::error_code error;
        if (fs::create_directory(dir, error))
            return dir;
        // No folder and no error means that the name was already taken by a folder, so another is
        // tried; a real error would only repeat itself.
        if (error)
            return {};
    }
    return {};
}

fs::path makeTestFolder() {
    return makeFolderIn(fs::temp_directory_path());
}

// Read-only files cannot be deleted, a case may have taken rights away from
// a folder, and a file named like a device (made through the \\?\ form by
// a save that should have refused it) can only be deleted through that form
// (std::filesystem waits for good on it under Wine). So every file loses its
// marks, every folder is opened to everyone (a null DACL), and all goes
// through the long form, the deepest entries first.
void removeTestFolder(const fs::path& dir) {
    // Empty when no folder was made; the prefix alone would name nothing to remove.
    if (dir.empty())
        return;
    SECURITY_DESCRIPTOR open;
    ::InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
    const std::wstring top = longForm(dir).wstring();
    ::SetFileSecurityW(top.c_str(), DACL_SECURITY_INFORMATION, &open);
    // Collected first and deleted after the walk, so that no search is still open on a folder when
    // it is to go.
    std::vector<std::pair<std::wstring, DWORD>> entries;
    walk(top, "", [&](const std::string&, const std::wstring& path, DWORD attributes) {
        // Done during the walk: the callback runs before walk() lists the folder, which a case's
        // rights might otherwise prevent.
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            ::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &open);
        entries.emplace_back(path, attributes);
    });
    // RemoveDirectoryW takes only empty folders. The walk gives "a" before "a\b", so going
    // backwards deletes "a\b" first.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if ((entry->second & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ::RemoveDirectoryW(entry->first.c_str());
        } else {
            ::SetFileAttributesW(entry->first.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(entry->first.c_str());
        }
    }
    ::RemoveDirectoryW(top.c_str());
}

void TeamFileInItsFolderTest::SetUp() {
    TeamFileTest::SetUp();
    m_current = fs::current_path();
    fs::current_path(dir);
}

void TeamFileInItsFolderTest::TearDown() {
    // A folder cannot be removed while it is the current one.
    fs::current_path(m_current);
    TeamFileTest::TearDown();
}

// The hold lasts as long as the returned Handle. A share of 0 turns away any later open for
// reading or writing; FILE_SHARE_READ | FILE_SHARE_WRITE still turns away one that asks for delete
// access.
Handle holdOpen(const fs::path& path, DWORD share) {
    Handle handle(::CreateFileW(longForm(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        ADD_FAILURE() << "cannot hold " << utf8(path) << " open: error " << ::GetLastError();
    return handle;
}

SilentPipe::SilentPipe() : m_name("zub-test-" + randomLetters()) {
    const std::wstring path = L"\\\\.\\pipe\\" + pathFromUtf8(m_name).wstring();
    // Overlapped, so that clientCame() can start a connect and call it off. The first-instance
    // flag makes creation fail if the name is already in use, which made() then shows.
    m_server = Handle(::CreateNamedPipeW(
        path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 4096,
        0, nullptr));
}

bool SilentPipe::clientCame() {
    // Connecting answers at once when a client has come; otherwise it would
    // wait for one, and is called off.
    OVERLAPPED wait{};
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    wait.hEvent = event.get();
    if (::ConnectNamedPipe(m_server.get(), &wait))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_IO_PENDING) {
        ::CancelIoEx(m_server.get(), &wait);
        // The system may write to `wait` until the cancelled connect has ended, so this waits for
        // that before the local goes out of scope.
        DWORD ignored;
        ::GetOverlappedResult(m_server.get(), &wait, &ignored, TRUE);
        return false;
    }
    // The first error means that a client is connected, the second that one came and has closed
    // its end.
    return error == ERROR_PIPE_CONNECTED || error == ERROR_NO_DATA;
}

std::string outcomeWithin(std::function<void()> action) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::string text;
    };
    // Owned by both threads: after a timeout this function returns while the detached thread may
    // still write its outcome.
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, action = std::move(action)] {
        std::string text;
        // An exception leaving the thread's function would end the whole test program.
        try {
            action();
            text = "no error";
        } catch (const Error& e) {
            text = e.what();
        } catch (...) {
            text = "unexpected exception";
        }
        const std::lock_guard lock(outcome->mutex);
        outcome->text = std::move(text);
        outcome->done = true;
        outcome->ended.notify_all();
    }).detach();
    std::unique_lock lock(outcome->mutex);
    // The predicate covers an action that ended before the wait began, as well as wake-ups without
    // cause.
    if (!outcome->ended.wait_for(lock, std::chrono::seconds(20), [&] { return outcome->done; }))
        return "still waiting after 20 seconds";
    return outcome->text;
}

fs::path longForm(const fs::path& path) {
    const std::wstring text = path.wstring();
    if (text.starts_with(L"\\\\?\\"))
        return path;
    // Windows does not turn '/' into '\' after this prefix, so it is done here: C:/t/a.dat becomes
    // \\?\C:\t\a.dat.
    fs::path preferred = path;
    preferred.make_preferred();
    return fs::path(L"\\\\?\\" + preferred.wstring());
}

void makeFolders(const fs::path& dir, const fs::path& relative) {
    fs::path folder = dir;
    // CreateDirectoryW makes one level at a time, so "a/b" takes two calls; a folder that is
    // already there is accepted.
    for (const fs::path& name : relative) {
        folder /= name;
        if (!::CreateDirectoryW(longForm(folder).c_str(), nullptr) &&
            ::GetLastError() != ERROR_ALREADY_EXISTS)
            ADD_FAILURE() << "cannot make " << utf8(folder) << ": error " << ::GetLastError();
    }
}

fs::path fullDiskFolder() {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = ::GetEnvironmentVariableW(L"ZUB_TEST_FULL_DISK", value.data(),
                                             static_cast<DWORD>(value.size()));
    // If the value fits, the length excludes the ending null; if not, it is the size needed with
    // it. A value of 300 characters gives 301 first, then 300. An unset variable gives 0 and so an
    // empty path.
    if (length >= value.size()) {
        value.resize(length);
        length = ::GetEnvironmentVariableW(L"ZUB_TEST_FULL_DISK", value.data(), length);
    }
    value.resize(length);
    return value;
}

} // namespace zub
