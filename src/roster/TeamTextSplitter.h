// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Cutting a team file's text into the roster's lines, whole or piece by
// piece as the file is read, and the limits a text must keep.

#include "LineStore.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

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
    // commit(n) then takes the first n of them, as feed would. The room
    // stays where it is for as long as no later call asks for more than it.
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

} // namespace zub
