// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The files of a POSIX system (Linux, the BSDs, macOS).
#include "FileSystem.h"

#include "UnfinishedSaves.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

namespace {

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// The system's words for an error number ("Permission denied").
std::string systemText(int error) {
    return std::generic_category().message(error);
}

// Why a name that is no regular file is refused.
std::string notAFile(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? systemText(EISDIR) : "Not a regular file";
}

// Follows symlinks to the file that is really written, so saving through a
// link updates the link's target and leaves the link in place. A name that
// does not exist (yet) is its own target.
bool resolveTarget(const std::string& fileName, std::string& target) {
    std::string path = fileName;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return false;
            target = path;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        char link[PATH_MAX + 1];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n <= 0 || n > PATH_MAX) {
            errno = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        if (link[0] == '/') {
            path.assign(link, static_cast<std::size_t>(n));
        } else {
            const std::size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                   std::string(link, static_cast<std::size_t>(n));
        }
    }
    errno = ELOOP; // a loop of links
    return false;
}

// A file whose owner-write bit is clear is read-only, also for root, which
// passes every permission check and so is never refused by the system.
// Anyone else must also be allowed to write the file itself, although the
// rename would only need the folder's permission.
bool writable(const std::string& path, const struct stat& st) {
    if ((st.st_mode & S_IWUSR) == 0)
        return false;
    return ::geteuid() == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A new file beside the target, created exclusively with mode 0666 so the
// umask applies as it would to the file itself. The leading dot keeps it out
// of the open dialog's list while it exists.
int createTempFile(const std::string& folder, const std::string& base, std::string& tempName) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const std::string prefix = folder + "/." + base.substr(0, 200) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 8; ++i)
            name += kLetters[generator() % (sizeof kLetters - 1)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempName = std::move(name);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// The signals that end the program and remove the saves' new files: held
// back from this thread while it makes a new file and keeps its name, so
// that the handler never waits here for the thread it interrupted.
class InterruptsHeld {
public:
    InterruptsHeld() {
        sigset_t interrupts;
        sigemptyset(&interrupts);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&interrupts, signal);
        m_held = ::pthread_sigmask(SIG_BLOCK, &interrupts, &m_before) == 0;
    }
    ~InterruptsHeld() {
        if (m_held)
            ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t m_before;
    bool m_held = false;
};

// The replacement takes over the old file's owner, group and permission bits.
// The group must be kept, or the save fails ("Cannot create file") and the
// old file stays as it was: a new group could shut out the people who share
// the file, or let others in. The owner is kept where that is allowed: only
// root may give a file away (anyone else gets EPERM), so a user who saves
// another user's file, one they may write through its group or other bits,
// becomes its owner, and that is no failure. The owner is set first because
// a change of owner clears set-user-ID bits.
bool copyOwnerAndMode(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM)
            return false;
        // A user may pick only a group of their own.
        if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace

void InputFile::close() {
    if (m_handle != kNoHandle)
        ::close(descriptor(std::exchange(m_handle, kNoHandle)));
    m_size = 0;
}

bool InputFile::open(const std::string& path) {
    close();
    // A named pipe waits in open() for a writer and then in read() for its
    // bytes, a terminal waits for typing, and a device may never end: they
    // are refused before they are opened (opening a device can have effects
    // of its own). The open does not wait either, and the open file is
    // checked again, so a name swapped for a pipe meanwhile is refused too.
    // The descriptor stays non-blocking: a file that would keep a read
    // waiting fails as unreadable instead.
    m_failure.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return failed(systemText(errno));
    if (!S_ISREG(st.st_mode))
        return failed(notAFile(st));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(systemText(errno));
    m_handle = fd;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string why = S_ISREG(st.st_mode) ? systemText(errno) : notAFile(st);
        close();
        return failed(why);
    }
    m_size = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    return true;
}

std::optional<std::size_t> InputFile::readAt(std::uint64_t offset, char* into,
                                             std::size_t size) const {
    for (;;) {
        const ssize_t n = ::pread(descriptor(m_handle), into, size, static_cast<off_t>(offset));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return std::nullopt;
    }
}

FileSave::~FileSave() {
    if (m_handle != kNoHandle)
        ::close(descriptor(m_handle));
    if (!m_newName.empty())
        ::unlink(m_newName.c_str());
    unfinished::giveUp(m_kept);
}

bool FileSave::begin(const std::string& path) {
    m_failure.clear();
    std::string target;
    if (!resolveTarget(path, target))
        return failed(systemText(errno));

    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        // Writing into a named pipe waits for a reader, a device is no team
        // file, and renaming over either would put a file where the pipe or
        // device was.
        if (!S_ISREG(old.st_mode))
            return failed(notAFile(old));
        if (!writable(target, old))
            return failed(systemText(EACCES));
        m_targetExists = true;
    } else if (errno != ENOENT) {
        return failed(systemText(errno));
    }

    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        return failed(systemText(EISDIR));

    int fd;
    int error = 0;
    {
        // An interrupt from here on finds the new file.
        const InterruptsHeld held;
        const unfinished::Making making;
        fd = createTempFile(folder, base, m_newName);
        if (fd < 0)
            error = errno;
        else
            m_kept = unfinished::keep(m_newName);
    }
    if (fd < 0)
        return failed(systemText(error));
    m_handle = fd;
    m_target = std::move(target);
    if (m_targetExists && !copyOwnerAndMode(fd, old))
        return failed(systemText(errno));
    return true;
}

bool FileSave::write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(descriptor(m_handle), data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(systemText(errno));
        }
        if (n == 0)
            return failed(systemText(ENOSPC));
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FileSave::finish() {
    const int fd = descriptor(std::exchange(m_handle, kNoHandle));
    const int syncError = ::fsync(fd) == 0 ? 0 : errno;
    // Closing can report a late write error (NFS, quotas), so it is checked.
    if (::close(fd) != 0)
        return failed(systemText(errno));
    return syncError == 0 || failed(systemText(syncError));
}

bool FileSave::replace() {
    // The rename replaces the old file in one step.
    if (::rename(m_newName.c_str(), m_target.c_str()) != 0)
        return failed(systemText(errno));
    m_newName.clear();
    unfinished::giveUp(std::exchange(m_kept, -1));
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::vector<std::string> filesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* const dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // A link counts as what it leads to; a type the system does not
        // give is looked up.
        struct stat info;
        if (entry->d_type == DT_REG ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
             ::stat((prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace zub
