// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The check of a team file against the layout (zub-team check): each finding
// is a place in the file, a severity and a message, printed as compilers do.
//
// Errors are what ZUB cannot read as the layout says, or what would put
// values in the wrong place: an empty file; a line of the wrong kind or
// order (line 1 not a "*" header, "*Pitchers" and "*Bench" missing, repeated
// or out of order, a section with more or fewer player lines than the blank
// roster, a player line where a header belongs or the other way round); a
// slot number that is not the next one; a player line shorter than the entry
// reads; a value not of its column's form (a letter among digits, a Gam-P
// without its "-" or its position); line 1 too short for the team code; a
// line longer than the editor can hold (one error, whatever else it holds);
// a NUL byte, after which the editor reads nothing.
//
// Warnings are what ZUB reads but that looks odd: a line longer than the
// layout; characters where the layout has no column; a number not
// right-aligned; a name missing beside other values; an ERA without innings;
// part of an optional column cut off by the line's end; a tab, another
// control character or a byte Windows-1252 leaves undefined; a malformed
// league, division, year or team code (a blank one is fine); a defense word missing,
// unknown or different in *Bench; and, of the file's framing, line ends
// other than CR LF (the first such line, and at the end how many more), and
// no line end after the last line.
//
// Each line gets at most one finding of each kind, so one shifted or missing
// line gives one finding, not one for every line after it; a line's own
// values are checked whatever its place.

#include "Finding.h"
#include "LineStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

enum class FindingKind : std::uint8_t {
    // errors
    EmptyFile,
    LineOrder,
    SectionSize,
    SlotNumber,
    ShortLine,
    ValueForm,
    TeamHeaderShort,
    EditorLimit,
    NulByte,
    // warnings
    LongLine,
    OutsideColumns,
    NotRightAligned,
    NameMissing,
    EraWithoutInnings,
    CutColumn,
    ControlChar,
    UndefinedByte,
    TeamHeaderValue,
    DefenseWord,
    LineEnd,
    NoFinalLineEnd,
};

// The check's findings name no file (the caller's is theirs); a column
// counts from 1, one past the last character for the line's end; their kind
// is a FindingKind.
inline FindingKind kindOf(const Finding& finding) {
    return static_cast<FindingKind>(finding.kind);
}

// The lines as the editor holds them (no line ends), in file order.
std::vector<Finding> checkTeamLines(const LineStore& lines);

// Takes each finding as it is found: a line's findings in column order, the
// lines in file order.
using FindingHandler = std::function<void(const Finding&)>;

// The file's bytes: cut into lines as the editor cuts them (the text ends at
// its first NUL; CR, LF and CR LF end a line) without copying them, checked
// as lines, and checked for their framing too.
void checkTeamText(std::string_view text, const FindingHandler& out);
std::vector<Finding> checkTeamText(std::string_view text);

// The file, read piece by piece, checked as checkTeamText checks its bytes:
// the memory it takes does not grow with the file, nor with a line longer
// than the editor holds. Throws EFOpenError(fileName) when it cannot be
// opened or read (only a regular file is opened, as for the editor's Load).
void checkTeamFile(const std::string& fileName, const FindingHandler& out);
std::vector<Finding> checkTeamFile(const std::string& fileName);

} // namespace zub
