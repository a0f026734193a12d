// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// One thing found in an input: a team file's line and column, or a table's
// row and field (by number, by its header's text, or both), how bad it is,
// and what is wrong there. Printed as compilers print theirs, so editors and
// scripts find the place:
//
//     FILE:LINE:COLUMN: error: text
//     FILE:ROW: warning: HEADER: text
//
// The check, the build, the CSV reader and the window's boxes all print a
// finding through formatFinding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zub {

enum class Severity : std::uint8_t { Error, Warning, Note };

struct Finding {
    std::string file;       // UTF-8; empty: the file the caller names
    std::size_t line = 0;   // a line or a row, from 1; 0: the whole file
    std::size_t column = 0; // a column or a field, from 1; 0: none in one
    std::string header;     // the header's text of a table's column; empty: none
    Severity severity = Severity::Error;
    std::string message; // UTF-8, input in it quoted by quotedInput
    // The producer's own kind of finding (the check's FindingKind), for
    // those who tell findings apart; the same number means nothing across
    // producers.
    std::uint8_t kind = 0;

    bool isError() const { return severity == Severity::Error; }
};

// "error", "warning" or "note".
std::string_view severityName(Severity severity);

// The finding's line: its place (the finding's file, or `fileName` when it
// names none; the line and column as far as it has them), its severity, the
// header it names and its message. The header is input: shown as
// quotedInput shows it when it holds what does not print.
std::string formatFinding(std::string_view fileName, const Finding& finding);
inline std::string formatFinding(const Finding& finding) {
    return formatFinding({}, finding);
}

} // namespace zub
