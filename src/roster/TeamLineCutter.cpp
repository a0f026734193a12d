// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamLineCutter.h"

#include <algorithm>
#include <cstring>

namespace zub {

void TeamLineCutter::keep(std::string_view part) {
    if (m_partial.size() < m_kept)
        m_partial.append(part.substr(0, m_kept - m_partial.size()));
    m_partialLength += part.size();
}

void TeamLineCutter::endAtNul(std::size_t at, std::string_view piece) {
    m_nul = true;
    m_after.offset = m_offset + at;
    // At the end of the line it cuts short, or alone on a line of its own.
    m_after.line = m_lines + 1;
    m_after.column = m_partialLength + 1;
    countAfterNul(piece.substr(at));
    m_offset += piece.size();
}

TextAfterNul TeamLineCutter::afterNul() const {
    TextAfterNul after = m_after;
    after.lines += m_restOpen ? 1 : 0;
    return after;
}

void TeamLineCutter::countAfterNul(std::string_view rest) {
    m_after.bytes += rest.size();
    if (rest.empty())
        return;
    // Line ends are looked for, not every byte: what follows a NUL may be
    // anything up to a whole disk.
    const char* const data = rest.data();
    const auto find = [&](char c, std::size_t from) {
        const void* at = std::memchr(data + from, c, rest.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - data) : rest.size();
    };
    std::size_t cr = find('\r', 0);
    std::size_t lf = find('\n', 0);
    for (std::size_t i = 0; i < rest.size();) {
        if (cr < i)
            cr = find('\r', i);
        if (lf < i)
            lf = find('\n', i);
        const std::size_t j = std::min(cr, lf);
        if (j > i) {
            m_restCr = false;
            m_restOpen = true;
        }
        if (j == rest.size())
            break;
        // An LF right after a CR ends the same line.
        if (data[j] == '\r' || !m_restCr)
            ++m_after.lines;
        m_restCr = data[j] == '\r';
        m_restOpen = false;
        i = j + 1;
    }
}

} // namespace zub
