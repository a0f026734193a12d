// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFileFixturePosix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

namespace {

// Descriptors a case keeps open until it ends: the other end of a pipe.
std::vector<int>& heldOpen() {
    static std::vector<int> descriptors;
    return descriptors;
}

} // namespace

bool runningAsRoot() {
    return ::geteuid() == 0;
}

void ownByTester(const fs::path& path) {
    if (runningAsRoot()) {
        ASSERT_EQ(::lchown(path.c_str(), kTesterId, kTesterId), 0) << path;
    }
}

fs::path namedPipe(const fs::path& path, bool held) {
    if (::mkfifo(path.c_str(), 0666) != 0)
        ADD_FAILURE() << "mkfifo " << path;
    if (held)
        heldOpen().push_back(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    return path;
}

std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().lexically_relative(dir).string();
        if (entry.is_symlink())
            entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_fifo())
            entries[name] = "<pipe>"; // opening it to read could wait for good
        else if (entry.is_directory())
            entries[name] = "<folder>";
        else
            entries[name] = readBytes(entry.path()).value_or("<unreadable>");
    }
    return entries;
}

// Reachable by the unprivileged tester.
fs::path makeTestFolder() {
    std::string pattern = (fs::temp_directory_path() / "zub-teamfile-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    const fs::path dir = pattern;
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    return dir;
}

void removeTestFolder(const fs::path& dir) {
    for (const int fd : heldOpen())
        ::close(fd);
    heldOpen().clear();
    // Folders made read-only by a case must be writable again to be removed.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ignored))
        if (entry.is_directory() && !entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
}

} // namespace zub
