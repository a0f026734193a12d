// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
//
// How the reading thread and its helpers share one read
// -----------------------------------------------------
// open() makes room in the text for the whole file and a byte more:
// m_buffer, m_reserved bytes. Byte i of the file goes to m_buffer[i],
// whichever thread reads it, so a helper's piece needs no copy.
//
// The file is shared out under m_mutex. The reading thread owns [0, m_front)
// and reads it in order; helpers own [m_back, m_size) and take it a piece at
// a time from the end down. A piece is taken (m_front raised, m_back lowered)
// under the lock before a byte of it is read, and the two never cross, so no
// byte is written by two threads. A helper takes a piece only while three
// or more lie between the two, so the reading thread seldom reaches a piece
// still being read.
//
// m_state: Closed until open() (helpers wait), Open while helpers may take
// pieces, Ended once the reading thread has called endHelp(). Once open,
// only the reading thread changes it. The reading thread ends the help when
// it reaches m_back, when the text ends before it (the file's end, a NUL),
// and when it throws (a failed open() included, so no helper waits for
// good): it sets Ended and waits until m_helping, the helpers reading now,
// is 0. A helper records its piece in m_helped under the lock
// when its read is done; taking the lock in endHelp() is what makes the
// bytes it wrote visible to the reading thread. After endHelp() the reading
// thread alone touches the buffer, m_helped and m_back: it takes the pieces
// that continue the text, whole, in order, and reads the rest itself, along
// with whatever the file has grown by.
//
// The one rule: while helpers may write, from open() until endHelp() has
// returned, the buffer does not move. The reading thread asks the splitter
// for room only inside what open() reserved, which the splitter gives in
// place; roomAt() checks it, and readPiece() that a helper's piece lies
// inside it.
#include "TeamFileRead.h"

#include "Errors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zub {

namespace {

// A rule the threads rely on, checked where it is relied on: broken, a helper
// would write into memory the text no longer owns, so the program stops.
void requireRule(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "zub: team file read: broken rule: %s\n", rule);
        std::abort();
    }
}

} // namespace

TeamFileRead::TeamFileRead(std::string fileName, std::size_t piece)
    : m_fileName(std::move(fileName)), m_piece(std::max<std::size_t>(piece, 1)),
      m_splitter(m_fileName) {}

void TeamFileRead::open() {
    if (!m_file.open(m_fileName))
        throw EFOpenError(m_fileName, m_file.failure());
    // The buffer is made the file's size at once, and a byte more to see
    // whether it has grown; a file that has grows the buffer as it comes.
    m_size = static_cast<std::size_t>(m_file.size());
    m_reserved = m_size > 0 ? m_size + 1 : 0;
    m_buffer = m_splitter.room(m_reserved);
    const std::lock_guard lock(m_mutex);
    m_back = m_size;
    m_state = State::Open;
    m_changed.notify_all();
}

// Room for the bytes from `offset` on, where the splitter takes them next.
char* TeamFileRead::roomAt(std::size_t offset, std::size_t size) {
    char* into = m_splitter.room(size);
    if (m_state == State::Open)
        requireRule(into == m_buffer + offset && offset + size <= m_reserved,
                    "the buffer moved while helpers may write into it");
    return into;
}

// One read into the text; 0 at the file's end.
std::size_t TeamFileRead::readAt(std::size_t offset, std::size_t size) {
    const std::optional<std::size_t> n = m_file.readAt(offset, roomAt(offset, size), size);
    if (!n)
        throw EFOpenError(m_fileName);
    return *n;
}

void TeamFileRead::endHelp() {
    std::unique_lock lock(m_mutex);
    m_state = State::Ended;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_helping == 0; });
}

bool TeamFileRead::readFront(std::size_t& at) {
    for (;;) {
        std::size_t want;
        {
            const std::lock_guard lock(m_mutex);
            want = std::min(m_piece, m_back - at);
            m_front = at + want;
        }
        if (want == 0)
            return true;
        const std::size_t n = readAt(at, want);
        if (n == 0 || !m_splitter.commit(n))
            return false;
        at += n;
    }
}

LineStore TeamFileRead::run() {
    std::size_t at = 0;
    bool more;
    try {
        if (!m_file.isOpen())
            open();
        more = readFront(at);
    } catch (...) {
        // A helper may be waiting for the open, or reading into the buffer.
        endHelp();
        throw;
    }
    endHelp();
    if (!more)
        return m_splitter.finish();

    // The helpers' pieces, in the file's order, for as long as they hold
    // the bytes that come next.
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
    for (;;) {
        const std::size_t want = at < m_reserved ? std::min(m_piece, m_reserved - at) : m_piece;
        const std::size_t n = readAt(at, want);
        if (n == 0 || !m_splitter.commit(n))
            break;
        at += n;
    }
    return m_splitter.finish();
}

// A helper's piece, read whole unless the file ends or fails first: the
// bytes read.
std::size_t TeamFileRead::readPiece(std::size_t offset) {
    requireRule(offset + m_piece <= m_reserved, "a helper's piece lies inside the buffer");
    std::size_t got = 0;
    while (got < m_piece) {
        const std::optional<std::size_t> n =
            m_file.readAt(offset + got, m_buffer + offset + got, m_piece - got);
        if (!n || *n == 0)
            break;
        got += *n;
    }
    return got;
}

void TeamFileRead::help() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state != State::Closed; });
    // The last pieces before the reading thread are left to it.
    while (m_state == State::Open && m_back - m_front >= 3 * m_piece) {
        const std::size_t offset = m_back - m_piece;
        m_back = offset;
        ++m_helping;
        lock.unlock();
        const std::size_t got = readPiece(offset);
        lock.lock();
        m_helped.push_back({offset, m_piece, got == m_piece});
        --m_helping;
        m_changed.notify_all();
        if (got < m_piece)
            break;
    }
}

} // namespace zub
