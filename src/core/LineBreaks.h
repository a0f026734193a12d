// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Where a team file's text is cut into lines, for every reader of it (the
// editor's reader and the check): CR, LF and CR LF each end a line, and the
// text ends at its first NUL.

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

// Where the CRs, LFs and NULs stand among the first `n` (at most 64) bytes
// at `p`: bit i for byte i. Sixteen bytes a step where the processor allows,
// so that a text is cut at about the speed it is read. Inline: the reader
// calls it for every 64 bytes of a file.
inline std::uint64_t lineBreakBits(const char* p, std::size_t n) {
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

// The first CR, LF or NUL of `text` at or after `from`; text.size() for none.
std::size_t nextLineBreak(std::string_view text, std::size_t from);

// The bytes the line end at `at` (a CR or an LF) takes: 2 for CR LF, else 1.
inline std::size_t lineEndLength(std::string_view text, std::size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

} // namespace zub
