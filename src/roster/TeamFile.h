// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing a team file: the roster's lines as plain text, each
// line followed by CR LF on the way out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// The roster list gives lines back with at most this many characters; a file
// with a longer line is refused rather than cut, so no byte is lost silently.
inline constexpr std::size_t kMaxLineLength = 4095;

// Cuts a text into lines. The text ends at its first NUL; CR, LF and CR LF
// each end a line, LF CR ends a line and then an empty one; a last line
// without a line end is a line, a line end at the very end adds none. Throws
// ELineTooLong(fileName, line number from 1, kMaxLineLength) for a line over
// kMaxLineLength characters; `fileName` is only used in that message.
std::vector<std::string> splitTeamText(std::string_view text, const std::string& fileName);

// The same cutting, fed piece by piece as a file is read: a line, or a CR LF,
// may run across two pieces.
class TeamTextSplitter {
public:
    explicit TeamTextSplitter(const std::string& fileName);
    // False once the text has ended at a NUL: later pieces are not read.
    bool feed(const char* piece, std::size_t size);
    std::vector<std::string> finish();

private:
    void closeLine(const char* p, std::size_t length);

    std::string m_fileName;
    std::vector<std::string> m_lines;
    std::string m_partial; // the start of a line begun in an earlier piece
    bool m_lineOpen = false;
    bool m_afterCr = false;
    bool m_ended = false;
};

// Reads the file and cuts it into lines as splitTeamText does. Throws
// EFOpenError(fileName) when it cannot be opened or read (missing, a folder,
// no read permission) and when it is not a regular file (a named pipe, a
// terminal or another device, a socket), which could keep the read waiting
// for good; nothing is read from those. Nothing is returned on failure, so a
// caller that replaces its roster only with the result keeps the old roster.
std::vector<std::string> readTeamFile(const std::string& fileName);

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
void writeTeamFile(const std::string& fileName, const std::vector<std::string>& lines);

} // namespace zub
