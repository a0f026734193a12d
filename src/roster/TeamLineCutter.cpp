// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamLineCutter.h"

#include <algorithm>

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
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\n') {
            if (!m_restCr)
                ++m_after.lines;
            m_restCr = false;
            m_restOpen = false;
        } else if (c == '\r') {
            ++m_after.lines;
            m_restCr = true;
            m_restOpen = false;
        } else {
            m_restCr = false;
            m_restOpen = true;
        }
    }
}

} // namespace zub
