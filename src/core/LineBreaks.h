// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Where a team file's text is cut into lines, for every reader of it (the
// editor's reader and the check): CR, LF and CR LF each end a line, and the
// text ends at its first NUL.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zub {

// Where the CRs, LFs and NULs stand among the first `n` (at most 64) bytes
// at `p`: bit i for byte i. Sixteen bytes a step where the processor allows,
// so that a text is cut at about the speed it is read.
std::uint64_t lineBreakBits(const char* p, std::size_t n);

// The first CR, LF or NUL of `text` at or after `from`; text.size() for none.
std::size_t nextLineBreak(std::string_view text, std::size_t from);

// The bytes the line end at `at` (a CR or an LF) takes: 2 for CR LF, else 1.
inline std::size_t lineEndLength(std::string_view text, std::size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

} // namespace zub
