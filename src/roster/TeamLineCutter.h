// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A team file's text cut into lines as the editor cuts it (splitTeamText),
// fed piece by piece and handed on a line at a time, so that a file of any
// size costs one piece and one line: zub-team's check and export read a
// team file this way. A line longer than the editor holds is handed on with
// its length and only its first bytes, so that it costs no more than they.

#include "Errors.h"
#include "FileSystem.h"
#include "LineBreaks.h"
#include "TeamTextSplitter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zub {

enum class LineEnd : std::uint8_t { CrLf, Cr, Lf, None };

struct CutLine {
    std::string_view text; // the line, or its first bytes when longer than kept
    std::size_t length;    // of the whole line
    LineEnd end;           // None: the text ended (at its end or at a NUL)
};

// The text from the NUL on that ends a team's text, which the editor leaves
// unread.
struct TextAfterNul {
    std::uint64_t offset = 0; // of the NUL, from 0
    std::uint64_t bytes = 0;  // from the NUL to the end, the NUL among them
    std::uint64_t lines = 0;  // those bytes cut into lines
    std::size_t line = 0;     // the line the NUL stands in, from 1
    std::size_t column = 0;   // and its column
};

class TeamLineCutter {
public:
    // Lines keep their first `kept` bytes: one past the longest line the
    // editor holds tells a line too long.
    explicit TeamLineCutter(std::size_t kept = kMaxLineLength + 1) : m_kept(kept) {}

    // Cuts `piece`, the bytes after those fed before, handing each line that
    // ends in it to onLine(const CutLine&). False once the text has ended at
    // a NUL: what follows is only counted.
    template <typename OnLine> bool feed(std::string_view piece, OnLine&& onLine);
    // The text's end: its last line, if it has one without a line end.
    template <typename OnLine> void finish(OnLine&& onLine);

    std::size_t lines() const { return m_lines; }
    bool endedAtNul() const { return m_nul; }
    TextAfterNul afterNul() const;

private:
    template <typename OnLine> void handOn(std::string_view text, LineEnd end, OnLine& onLine);
    // Part of a line that goes on in the next piece.
    void keep(std::string_view part);
    void countAfterNul(std::string_view rest);
    void endAtNul(std::size_t at, std::string_view piece);

    std::size_t m_kept;
    std::string m_partial; // the line begun in an earlier piece, its first bytes
    std::size_t m_partialLength = 0;
    bool m_crLast = false; // the line in m_partial ended with a CR at a piece's end
    std::size_t m_lines = 0;
    std::uint64_t m_offset = 0; // bytes fed before this piece
    bool m_nul = false;
    TextAfterNul m_after;
    bool m_restCr = false;   // after the NUL: the last byte counted was a CR
    bool m_restOpen = false; // after the NUL: bytes since the last line end
};

template <typename OnLine>
void TeamLineCutter::handOn(std::string_view text, LineEnd end, OnLine& onLine) {
    ++m_lines;
    if (m_partialLength == 0) {
        onLine(CutLine{text.substr(0, m_kept), text.size(), end});
        return;
    }
    keep(text);
    onLine(CutLine{m_partial, m_partialLength, end});
    m_partial.clear();
    m_partialLength = 0;
}

template <typename OnLine> bool TeamLineCutter::feed(std::string_view piece, OnLine&& onLine) {
    if (m_nul) {
        countAfterNul(piece);
        m_offset += piece.size();
        return false;
    }
    if (piece.empty())
        return true;
    std::size_t i = 0;
    if (m_crLast) {
        m_crLast = false;
        const bool lf = piece[0] == '\n';
        handOn({}, lf ? LineEnd::CrLf : LineEnd::Cr, onLine);
        i = lf ? 1 : 0;
    }
    // Cut where every reader of a team file cuts (LineBreaks.h).
    for (;;) {
        const std::size_t j = nextLineBreak(piece, i);
        if (j == piece.size()) {
            keep(piece.substr(i));
            m_offset += piece.size();
            return true;
        }
        if (piece[j] == '\0') {
            keep(piece.substr(i, j - i));
            endAtNul(j, piece);
            if (m_partialLength > 0)
                handOn({}, LineEnd::None, onLine);
            return false;
        }
        if (piece[j] == '\r' && j + 1 == piece.size()) {
            // Whether an LF follows is for the next piece to say.
            keep(piece.substr(i, j - i));
            m_crLast = true;
            m_offset += piece.size();
            return true;
        }
        const std::size_t length = lineEndLength(piece, j);
        handOn(piece.substr(i, j - i),
               length == 2        ? LineEnd::CrLf
               : piece[j] == '\r' ? LineEnd::Cr
                                  : LineEnd::Lf,
               onLine);
        i = j + length;
    }
}

template <typename OnLine> void TeamLineCutter::finish(OnLine&& onLine) {
    if (m_crLast) {
        m_crLast = false;
        handOn({}, LineEnd::Cr, onLine);
    } else if (m_partialLength > 0) {
        handOn({}, LineEnd::None, onLine);
    }
}

// Reads `fileName` piece by piece into `cutter`, as readTeamFile opens it
// (a regular file only). Throws EFOpenError(fileName) when it cannot be
// opened or read.
template <typename OnLine>
void cutTeamFile(const std::string& fileName, TeamLineCutter& cutter, OnLine&& onLine) {
    InputFile file;
    if (!file.open(fileName))
        throw EFOpenError(fileName, file.failure());
    // A quarter megabyte at a time; a small file in one read, one past its
    // size so that its end is seen, into room nobody fills first.
    constexpr std::uint64_t kPiece = 256 << 10;
    const auto size = static_cast<std::size_t>(std::min(file.size() + 1, kPiece));
    const std::unique_ptr<char[]> piece = std::make_unique_for_overwrite<char[]>(size);
    for (std::uint64_t at = 0;;) {
        const std::optional<std::size_t> read = file.readAt(at, piece.get(), size);
        if (!read)
            throw EFOpenError(fileName);
        if (*read == 0)
            break;
        cutter.feed(std::string_view(piece.get(), *read), onLine);
        at += *read;
    }
    cutter.finish(onLine);
}

} // namespace zub
