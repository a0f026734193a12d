// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The operating system's files, as the team files need them: a file opened
// for reading, and a file saved safely in place of another. Every call into
// the system's file interface goes through here; each system has one file
// that implements this header (FileSystemPosix.cpp, ...), and CMake builds
// the one for the system at hand.
//
// Paths are std::string: on POSIX systems the bytes the system takes, passed
// on unchanged; on Windows UTF-8, turned into UTF-16 for the system (with the
// \\?\ prefix where a path is too long for the plain form).
//
// Nothing here throws for a failure of the system: each step says whether it
// worked, and the caller turns that into its own error. Files are always
// read and written as bytes (binary).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zub {

// A regular file on a disk, open for reading. Closed when destroyed.
class InputFile {
public:
    InputFile() = default;
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Opens `path` if it names a regular file on a disk. Anything else is
    // refused before it is opened, or at the latest by the open, and without
    // waiting: a folder, a named pipe, a terminal or other device, a socket
    // (on Windows also the device names CON, NUL, COM1, con.dat, ... and
    // pipes), since reading one could wait for good or have effects of its
    // own. False when refused or when the file cannot be opened (missing, no
    // read permission).
    [[nodiscard]] bool open(const std::string& path);
    bool isOpen() const { return m_handle != kNoHandle; }
    // The size the file had when it was opened: a file may grow or shrink
    // after, and some (under /proc) report none at all.
    std::uint64_t size() const { return m_size; }
    // Reads up to `size` bytes from `offset` on into `into`: the number read,
    // fewer than asked only at the file's end (0 there or beyond it) or when
    // the system gives fewer at once; nothing when the read failed. It moves
    // no file position, so two threads may read at once, different places.
    std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t size) const;
    // Why open() failed, in the system's words; empty when it worked.
    const std::string& failure() const { return m_failure; }

private:
    // A descriptor on POSIX systems, a HANDLE on Windows; -1 is neither.
    static constexpr std::intptr_t kNoHandle = -1;

    void close();
    bool failed(std::string why) {
        m_failure = std::move(why);
        return false;
    }

    std::intptr_t m_handle = kNoHandle;
    std::uint64_t m_size = 0;
    std::string m_failure;
};

// A save in progress: the new content is written to a new file beside the
// target and takes the target's place only once every byte is on the disk,
// so an existing file keeps its content on any failure and a reader sees
// the old content or the new, never a mix. The steps, in this order:
//
//   FileSave save;
//   save.begin(path)     false: the file cannot be created
//   save.write(...)      false: not every byte could be written
//   save.finish()        false: not every byte reached the disk
//   save.replace()       false: the file cannot be created (or replaced)
//
// Destroyed before replace() has worked, it closes and removes the new file,
// and the target is as it was. So does a program ended meanwhile by Ctrl+C,
// SIGTERM or SIGHUP once it has called cleanUpSavesOnInterrupt (Process.h).
class FileSave {
public:
    FileSave() = default;
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;
    ~FileSave();

    // Finds the file a save to `path` writes, following symbolic links, so
    // saving through a link writes the link's target and the link stays; a
    // name that does not exist is its own target. Only a regular file is
    // replaced: false when the target is anything else (a folder, a named
    // pipe, a device), which is never opened, or may not be written (its
    // read-only mark, or its owner's write permission, is honoured even for
    // an administrator), or when the new file cannot be made beside it. The
    // replacement will keep the old file's permissions, its group and, where
    // the system allows it, its owner (a user saving another user's file
    // becomes its owner); on POSIX systems the new file takes them here, and
    // begin fails when the group cannot be kept. A new file's permissions are
    // the system's default for a new file (the umask applies).
    [[nodiscard]] bool begin(const std::string& path);
    // Writes every byte, after those written before.
    [[nodiscard]] bool write(const char* data, std::size_t size);
    // Puts every byte on the disk and closes the new file.
    [[nodiscard]] bool finish();
    // Puts the new file in the target's place in one step. The folder is not
    // synced afterwards: after a power cut just then the folder may still
    // show the old file, whole.
    [[nodiscard]] bool replace();
    // Why the step that returned false failed, in the system's words ("No
    // space left on device"), or the save's own ("Is a directory").
    const std::string& failure() const { return m_failure; }

private:
    static constexpr std::intptr_t kNoHandle = -1;

    bool failed(std::string why) {
        m_failure = std::move(why);
        return false;
    }

    std::intptr_t m_handle = kNoHandle; // the new file while it is written
    std::string m_target;               // the file replaced, links followed
    std::string m_newName;              // the new file; empty once in place
    int m_kept = -1;                    // its name where an interrupt finds it
    bool m_targetExists = false;        // replaced, rather than made
    std::string m_failure;
};

// Whether two names lead to the same file, whatever their spelling: through
// a symbolic link, or as two names of one file (hard links). The same device
// and inode on POSIX systems, the same volume and file index on Windows.
// False when either cannot be looked at, a name of no file among them.
bool sameFile(const std::string& a, const std::string& b);

// The names of the files a folder holds, in no order: neither its folders
// nor "." and "..". Empty when the folder cannot be listed.
std::vector<std::string> filesInFolder(const std::string& folder);

} // namespace zub
