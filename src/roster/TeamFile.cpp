// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFile.h"

#include "Errors.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

namespace {

// Closes the descriptor on every way out, so no failure leaves a file open.
class FileHandle {
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closing can report a late write error (NFS, quotas), so it is checked.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Where the CRs, LFs and NULs stand among up to 64 bytes: bit i for byte i.
// Sixteen bytes a step where the processor allows, so that the text is cut
// at about the speed it is read.
std::uint64_t lineEndBits(const char* p, std::size_t n) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)),
                         _mm_cmpeq_epi8(chunk, nul));
        bits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(hits))} << i;
    }
#endif
    for (; i < n; ++i)
        bits |= std::uint64_t{p[i] == '\r' || p[i] == '\n' || p[i] == '\0'} << i;
    return bits;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Lines and their CR LF go out through one buffer, so a roster of many short
// lines costs a few large writes, not two per line.
class LineWriter {
    static constexpr std::size_t kMostBuffered = 1024 * 1024;

public:
    LineWriter(int fd, const LineStore& lines) : m_fd(fd) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < lines.size() && total < kMostBuffered; ++i)
            total += lines[i].size() + 2;
        m_capacity = std::clamp<std::size_t>(total, 1, kMostBuffered);
        m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
    }

    void writeLines(const LineStore& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            put(line.data(), line.size());
            put("\r\n", 2);
        }
        flush();
    }

private:
    void put(const char* data, std::size_t size) {
        while (size > 0) {
            if (m_used == m_capacity)
                flush();
            const std::size_t chunk = std::min(size, m_capacity - m_used);
            std::memcpy(m_buffer.get() + m_used, data, chunk);
            m_used += chunk;
            data += chunk;
            size -= chunk;
        }
    }

    void flush() {
        if (!writeAll(m_fd, m_buffer.get(), m_used))
            throw EWriteError();
        m_used = 0;
    }

    int m_fd;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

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
        if (n <= 0 || n > PATH_MAX)
            return false;
        if (link[0] == '/') {
            path.assign(link, static_cast<std::size_t>(n));
        } else {
            const std::size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                   std::string(link, static_cast<std::size_t>(n));
        }
    }
    return false; // a loop of links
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

// Removes the temporary file unless it was put in place.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string name) : m_name(std::move(name)) {}
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard() {
        if (!m_committed)
            ::unlink(m_name.c_str());
    }
    void commit() { m_committed = true; }

private:
    std::string m_name;
    bool m_committed = false;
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

TeamTextSplitter::TeamTextSplitter(const std::string& fileName, std::size_t mostLines)
    : m_fileName(fileName), m_mostLines(mostLines) {}

char* TeamTextSplitter::room(std::size_t size) {
    return m_lines.text().room(size);
}

bool TeamTextSplitter::feed(const char* piece, std::size_t size) {
    if (m_ended)
        return false;
    if (size > 0)
        std::memcpy(room(size), piece, size);
    return commit(size);
}

void TeamTextSplitter::endLine(std::size_t end) {
    if (end - m_lineStart > kMaxLineLength)
        throw ELineTooLong(m_fileName, static_cast<int>(m_lines.size() + 1), kMaxLineLength);
    if (m_lines.size() == m_mostLines)
        throw ETooManyLines(m_fileName, m_mostLines);
    m_lines.addPlace(m_lineStart, end - m_lineStart);
}

// The piece is cut while it is fresh in the cache; its lines become places
// in the text, which it joins.
bool TeamTextSplitter::commit(std::size_t size) {
    if (m_ended || size == 0)
        return !m_ended;
    TextBuffer& text = m_lines.text();
    const std::size_t start = text.size();
    text.grow(size);
    const char* t = text.data();
    std::size_t end = start + size;
    // The LF of a CR LF split between two pieces ends no line of its own.
    if (std::exchange(m_crLast, false) && t[start] == '\n')
        m_lineStart = start + 1;
    for (std::size_t base = start; base < end && !m_ended; base += 64) {
        const std::size_t n = std::min<std::size_t>(64, end - base);
        for (std::uint64_t ends = lineEndBits(t + base, n); ends != 0; ends &= ends - 1) {
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(ends));
            if (t[at] == '\0') {
                // Nothing after the first NUL is read.
                end = at;
                text.cut(at);
                m_ended = true;
                break;
            }
            if (at < m_lineStart)
                continue; // the LF of a CR LF
            endLine(at);
            m_lineStart = at + 1;
            if (t[at] == '\r') {
                if (m_lineStart == end)
                    m_crLast = true;
                else if (t[m_lineStart] == '\n')
                    ++m_lineStart;
            }
        }
        // A line running on is refused as soon as it is too long.
        const std::size_t reached = std::min(base + n, end);
        if (reached > m_lineStart && reached - m_lineStart > kMaxLineLength)
            throw ELineTooLong(m_fileName, static_cast<int>(m_lines.size() + 1), kMaxLineLength);
    }
    return !m_ended;
}

LineStore TeamTextSplitter::finish() {
    m_ended = true;
    if (m_lineStart < m_lines.text().size())
        endLine(m_lines.text().size());
    return std::move(m_lines);
}

LineStore splitTeamText(std::string_view text, const std::string& fileName) {
    TeamTextSplitter splitter(fileName);
    splitter.feed(text.data(), text.size());
    return splitter.finish();
}

TeamFileRead::TeamFileRead(std::string fileName, std::size_t piece)
    : m_fileName(std::move(fileName)), m_piece(std::max<std::size_t>(piece, 1)),
      m_splitter(m_fileName) {}

TeamFileRead::~TeamFileRead() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void TeamFileRead::open() {
    // Only a regular file is read. A named pipe waits in open() for a writer
    // and then in read() for its bytes, a terminal waits for typing, and a
    // device may never end, so any of those would hang the window: they are
    // refused before they are opened (opening a device can have effects of
    // its own). The open does not wait either, and the open file is checked
    // again, so a name swapped for a pipe meanwhile is refused too. The
    // descriptor stays non-blocking: a file that would keep a read waiting
    // fails as unreadable instead.
    struct stat st;
    if (::stat(m_fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw EFOpenError(m_fileName);
    m_fd = ::open(m_fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw EFOpenError(m_fileName);
    // The buffer is made the file's size at once, and a byte more to see
    // whether it has grown; a file that has grows the buffer as it comes.
    m_size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    m_buffer = m_splitter.room(m_size > 0 ? m_size + 1 : 0);
    const std::lock_guard lock(m_mutex);
    m_back = m_size;
    m_state = State::Open;
    m_changed.notify_all();
}

// Into the text, where the splitter takes it next. Inside the file's first
// size the buffer never moves, so helpers may be writing further on.
std::size_t TeamFileRead::readAt(std::size_t offset, std::size_t size) {
    char* into = m_splitter.room(size);
    for (;;) {
        const ssize_t n = ::pread(m_fd, into, size, static_cast<off_t>(offset));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw EFOpenError(m_fileName);
    }
}

void TeamFileRead::endHelp() {
    std::unique_lock lock(m_mutex);
    m_state = State::Ended;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_helping == 0; });
}

LineStore TeamFileRead::run() {
    // However the read ends, no helper goes on writing into the buffer or
    // reading the file.
    struct StopHelpers {
        TeamFileRead& read;
        ~StopHelpers() { read.endHelp(); }
    } stopHelpers{*this};
    if (m_fd < 0)
        open();

    // The reading thread's part: pieces from the start up to the helpers'.
    std::size_t at = 0;
    for (;;) {
        std::size_t want;
        {
            const std::lock_guard lock(m_mutex);
            want = std::min(m_piece, m_back - at);
            m_front = at + want;
        }
        if (want == 0)
            break;
        const std::size_t n = readAt(at, want);
        if (n == 0 || !m_splitter.commit(n)) {
            endHelp();
            return m_splitter.finish();
        }
        at += n;
    }

    // The helpers' pieces, in the file's order, for as long as they hold
    // the bytes that come next.
    endHelp();
    std::sort(m_helped.begin(), m_helped.end(),
              [](const Helped& a, const Helped& b) { return a.offset < b.offset; });
    for (const Helped& piece : m_helped) {
        if (piece.offset != at || !piece.whole)
            break;
        if (!m_splitter.commit(piece.size))
            return m_splitter.finish();
        at += piece.size;
    }

    // The rest, and what the file has grown by since it was opened.
    const std::size_t expected = m_size > 0 ? m_size + 1 : 0;
    for (;;) {
        const std::size_t want = at < expected ? std::min(m_piece, expected - at) : m_piece;
        const std::size_t n = readAt(at, want);
        if (n == 0 || !m_splitter.commit(n))
            break;
        at += n;
    }
    return m_splitter.finish();
}

void TeamFileRead::help() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state != State::Closed; });
    // The last pieces before the reading thread are left to it, so it
    // seldom finds a piece still being read.
    while (m_state == State::Open && m_back - m_front >= 3 * m_piece) {
        const std::size_t offset = m_back - m_piece;
        m_back = offset;
        ++m_helping;
        lock.unlock();
        std::size_t got = 0;
        while (got < m_piece) {
            const ssize_t n = ::pread(m_fd, m_buffer + offset + got, m_piece - got,
                                      static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        lock.lock();
        m_helped.push_back({offset, m_piece, got == m_piece});
        --m_helping;
        m_changed.notify_all();
        if (got < m_piece)
            break;
    }
}

TeamFileReadAhead::TeamFileReadAhead(std::string fileName)
    : m_fileName(std::move(fileName)), m_read(std::make_shared<TeamFileRead>(m_fileName)) {
    try {
        m_lines = std::async(std::launch::async, [read = m_read] { return read->run(); });
    } catch (const std::system_error&) {
        // No thread to be had: take() reads the file itself.
    }
}

TeamFileReadAhead::~TeamFileReadAhead() {
    if (m_lines.valid())
        m_lines.wait();
}

LineStore TeamFileReadAhead::take() {
    if (!m_lines.valid())
        return m_read->run();
    m_read->help();
    return m_lines.get();
}

LineStore readTeamFile(const std::string& fileName) {
    // A large file is copied by two threads; a small one is read before a
    // thread would have started.
    constexpr std::size_t kHelpedFrom = 8 << 20;
    TeamFileRead read(fileName);
    read.open();
    std::thread helper;
    if (read.size() >= kHelpedFrom) {
        try {
            helper = std::thread([&read] { read.help(); });
        } catch (const std::system_error&) {
            // No thread to be had: one reads it all.
        }
    }
    struct Join {
        std::thread& thread;
        ~Join() {
            if (thread.joinable())
                thread.join();
        }
    } join{helper};
    return read.run();
}

void writeTeamFile(const std::string& fileName, const LineStore& lines) {
    std::string target;
    if (!resolveTarget(fileName, target))
        throw EFCreateError(fileName);

    struct stat old;
    bool exists = false;
    if (::stat(target.c_str(), &old) == 0) {
        exists = true;
        // Only a regular file is replaced. Writing into a named pipe waits
        // for a reader, a device is no team file, and renaming over either
        // would put a file where the pipe or device was.
        if (!S_ISREG(old.st_mode) || !writable(target, old))
            throw EFCreateError(fileName);
    } else if (errno != ENOENT) {
        throw EFCreateError(fileName);
    }

    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        throw EFCreateError(fileName);

    std::string tempName;
    FileHandle temp(createTempFile(folder, base, tempName));
    if (!temp.valid())
        throw EFCreateError(fileName);
    TempFileGuard guard(tempName);

    if (exists && !copyOwnerAndMode(temp.get(), old))
        throw EFCreateError(fileName);
    LineWriter(temp.get(), lines).writeLines(lines);
    // Every byte must be on the disk before the old content goes away.
    if (::fsync(temp.get()) != 0 || !temp.close())
        throw EWriteError();
    // The rename replaces the old file in one step: a reader sees the old or
    // the new content, never a mix. The folder is not synced afterwards, as
    // other editors do not: after a power cut just after saving, the folder
    // may still show the old file, whole.
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        throw EFCreateError(fileName);
    guard.commit();
}

} // namespace zub
