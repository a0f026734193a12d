// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamTextSplitter.h"

#include "Errors.h"
#include "LineBreaks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zub {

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
        for (std::uint64_t ends = lineBreakBits(t + base, n); ends != 0; ends &= ends - 1) {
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
            const std::size_t length = lineEndLength(std::string_view(t, end), at);
            m_lineStart = at + length;
            // A CR that ends the piece may have its LF in the next one.
            if (t[at] == '\r' && length == 1 && m_lineStart == end)
                m_crLast = true;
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
