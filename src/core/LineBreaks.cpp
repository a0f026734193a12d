// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineBreaks.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

std::uint64_t lineBreakBits(const char* p, std::size_t n) {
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

std::size_t nextLineBreak(std::string_view text, std::size_t from) {
    for (std::size_t base = from; base < text.size(); base += 64) {
        const std::size_t n = std::min<std::size_t>(64, text.size() - base);
        if (const std::uint64_t bits = lineBreakBits(text.data() + base, n))
            return base + static_cast<std::size_t>(std::countr_zero(bits));
    }
    return text.size();
}

} // namespace zub
