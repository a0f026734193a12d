// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing a team file: the roster's lines as plain text, each
// line followed by CR LF on the way out.

#include "LineStore.h"

#include <condition_variable>
#include <cstddef>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// The roster list gives lines back with at most this many characters; a file
// with a longer line is refused rather than cut, so no byte is lost silently.
inline constexpr std::size_t kMaxLineLength = 4095;
// The most lines a roster can hold: its lines are numbered by int.
inline constexpr std::size_t kMostLines = std::numeric_limits<int>::max();

// Cuts a text into lines. The text ends at its first NUL; CR, LF and CR LF
// each end a line, LF CR ends a line and then an empty one; a last line
// without a line end is a line, a line end at the very end adds none. Throws
// ELineTooLong(fileName, line number from 1, kMaxLineLength) for a line over
// kMaxLineLength characters, ETooManyLines(fileName, kMostLines) for more
// lines than the roster can number; `fileName` is only used in messages.
LineStore splitTeamText(std::string_view text, const std::string& fileName);

// The same cutting, fed piece by piece as a file is read: a line, or a CR LF,
// may run across two pieces. The text is kept whole and its lines become
// places in it, so a file costs its own size and eight bytes a line.
class TeamTextSplitter {
public:
    // Lines are counted by int: a text with more than `mostLines` lines is
    // refused.
    explicit TeamTextSplitter(const std::string& fileName, std::size_t mostLines = kMostLines);
    // False once the text has ended at a NUL: later pieces are not read.
    bool feed(const char* piece, std::size_t size);
    // Room for `size` more bytes of text, for a reader to fill in place;
    // commit(n) then takes the first n of them, as feed would.
    char* room(std::size_t size);
    bool commit(std::size_t size);
    LineStore finish();

private:
    void endLine(std::size_t end);

    std::string m_fileName;
    std::size_t m_mostLines;
    LineStore m_lines;
    std::size_t m_lineStart = 0; // where the line not ended yet begins
    bool m_crLast = false;       // the last piece ended with the CR of a line end
    bool m_ended = false;
};

// Reads the file and cuts it into lines as splitTeamText does. Throws
// EFOpenError(fileName) when it cannot be opened or read (missing, a folder,
// no read permission) and when it is not a regular file (a named pipe, a
// terminal or another device, a socket), which could keep the read waiting
// for good; nothing is read from those. Nothing is returned on failure, so a
// caller that replaces its roster only with the result keeps the old roster.
LineStore readTeamFile(const std::string& fileName);

// One read of a team file, as readTeamFile does it, that other threads may
// help. Copying a large file into fresh memory costs a page fault a page, as
// much again as the copy itself; so while the reading thread reads the file
// from its start and cuts it into lines, a helper reads pieces from its end
// straight into the same buffer, and the reading thread only cuts those when
// it gets there. The two never write the same bytes: each piece is taken
// under a lock before it is read. A helper that meets an error or the file's
// end leaves the rest to the reading thread, so the lines and the errors are
// readTeamFile's, helped or not.
class TeamFileRead {
public:
    static constexpr std::size_t kPiece = 256 << 10;

    // `piece`: the bytes one read asks for.
    explicit TeamFileRead(std::string fileName, std::size_t piece = kPiece);
    ~TeamFileRead();
    TeamFileRead(const TeamFileRead&) = delete;
    TeamFileRead& operator=(const TeamFileRead&) = delete;

    // Opens the file and makes the buffer its size; run() does it if nobody
    // has. Throws EFOpenError as readTeamFile does.
    void open();
    // The size the open file reported.
    std::size_t size() const { return m_size; }
    // The reading thread: the whole read. Throws as readTeamFile does. Once.
    LineStore run();
    // A helper: reads pieces from the end until it nears the reading thread
    // or the read ends. Waits for the file to be opened.
    void help();

private:
    std::size_t readAt(std::size_t offset, std::size_t size);
    // Helpers stop; returns once none is reading.
    void endHelp();

    struct Helped {
        std::size_t offset;
        std::size_t size;
        bool whole; // every byte of it was read
    };
    enum class State { Closed, Open, Ended };

    std::string m_fileName;
    std::size_t m_piece;
    int m_fd = -1;
    std::size_t m_size = 0;
    TeamTextSplitter m_splitter;
    char* m_buffer = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Closed;
    std::size_t m_front = 0; // the reading thread has taken the bytes before it
    std::size_t m_back = 0;  // helpers have taken the bytes from it to m_size
    int m_helping = 0;       // helpers reading now
    std::vector<Helped> m_helped;
};

// A team file read on a thread of its own. The program begins reading the
// file named on its command line before it builds its windows, so that the
// read and the toolkit's start-up go on at the same time; the thread that
// takes the lines helps with the rest of the read.
class TeamFileReadAhead {
public:
    explicit TeamFileReadAhead(std::string fileName);
    // Waits for the read, whose lines nobody took.
    ~TeamFileReadAhead();
    TeamFileReadAhead(const TeamFileReadAhead&) = delete;
    TeamFileReadAhead& operator=(const TeamFileReadAhead&) = delete;

    const std::string& fileName() const { return m_fileName; }
    // The lines, or what readTeamFile would have thrown. Once.
    LineStore take();

private:
    std::string m_fileName;
    std::shared_ptr<TeamFileRead> m_read;
    std::future<LineStore> m_lines;
};

// Writes every line followed by CR LF; an empty roster gives an empty file.
// The new content goes to a temporary file beside the target and replaces the
// old file only once every byte is written and flushed, so an existing file
// keeps its content on any failure. The replaced file keeps its permission
// bits, its group and, where allowed, its owner (a user saving another user's
// file becomes its owner); a symlink stays a symlink and its target is
// written. Throws EFCreateError(fileName) when the file cannot be created or
// replaced: also when the name is something other than a regular file (a
// folder, a named pipe, a device), which is never opened, and when the group
// cannot be kept. EWriteError() when not every byte could be written.
void writeTeamFile(const std::string& fileName, const LineStore& lines);

} // namespace zub
