// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamTextSplitter.h"

#include "Errors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

namespace {

// Where the CRs, LFs and NULs stand among up to 64 bytes: bit i for byte i.
// Sixteen bytes a step where the processor allows, so that the text is cut
// at about the speed it is read.
std::uint64_t lineEndBits(const char* p, std::size_t n) {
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

} // namespace

TeamTextSplitter::TeamTextSplitter(const std::string& fileName, std::size_t mostLines)
    : m_fileName(fileName), m_mostLines(mostLines) {}

char* TeamTextSplitter::room(std::size_t size) {
    return m_lines.text().room(size);
}

bool TeamTextSplitter::feed(const char* piece, std::size_t size) {
    if (m_ended)
        return false;
    if (size > 0)
        std::memcpy(room(size), piece, size);
    return commit(size);
}

void TeamTextSplitter::endLine(std::size_t end) {
    if (end - m_lineStart > kMaxLineLength)
        throw ELineTooLong(m_fileName, static_cast<int>(m_lines.size() + 1), kMaxLineLength);
    if (m_lines.size() == m_mostLines)
        throw ETooManyLines(m_fileName, m_mostLines);
    m_lines.addPlace(m_lineStart, end - m_lineStart);
}

// The piece is cut while it is fresh in the cache; its lines become places
// in the text, which it joins.
bool TeamTextSplitter::commit(std::size_t size) {
    if (m_ended || size == 0)
        return !m_ended;
    TextBuffer& text = m_lines.text();
    const std::size_t start = text.size();
    text.grow(size);
    const char* t = text.data();
    std::size_t end = start + size;
    // The LF of a CR LF split between two pieces ends no line of its own.
    if (std::exchange(m_crLast, false) && t[start] == '\n')
        m_lineStart = start + 1;
    for (std::size_t base = start; base < end && !m_ended; base += 64) {
        const std::size_t n = std::min<std::size_t>(64, end - base);
        for (std::uint64_t ends = lineEndBits(t + base, n); ends != 0; ends &= ends - 1) {
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(ends));
            if (t[at] == '\0') {
                // Nothing after the first NUL is read.
                end = at;
                text.cut(at);
                m_ended = true;
                break;
            }
            if (at < m_lineStart)
                continue; // the LF of a CR LF
            endLine(at);
            m_lineStart = at + 1;
            if (t[at] == '\r') {
                if (m_lineStart == end)
                    m_crLast = true;
                else if (t[m_lineStart] == '\n')
                    ++m_lineStart;
            }
        }
        // A line running on is refused as soon as it is too long.
        const std::size_t reached = std::min(base + n, end);
        if (reached > m_lineStart && reached - m_lineStart > kMaxLineLength)
            throw ELineTooLong(m_fileName, static_cast<int>(m_lines.size() + 1), kMaxLineLength);
    }
    return !m_ended;
}

LineStore TeamTextSplitter::finish() {
    m_ended = true;
    if (m_lineStart < m_lines.text().size())
        endLine(m_lines.text().size());
    return std::move(m_lines);
}

LineStore splitTeamText(std::string_view text, const std::string& fileName) {
    TeamTextSplitter splitter(fileName);
    splitter.feed(text.data(), text.size());
    return splitter.finish();
}

} // namespace zub
