// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamText.h"

#include "Errors.h"
#include "LineBreaks.h"

#include <algorithm>

namespace zub {

TeamText::TeamText(std::string_view bytes, const std::string& name) : m_bytes(bytes) {
    if (bytes.size() > kMostBytes)
        throw Error(name + ": a team file of 2 GiB or more cannot be compared");
    const DiffLayout& layout = diffLayout();
    const std::size_t end = std::min(bytes.size(), bytes.find('\0'));
    const std::string_view text = bytes.substr(0, end);
    bool pitchers = false;
    std::size_t i = 0;
    while (i < end) {
        const std::size_t j = nextLineBreak(text, i);
        const std::string_view line = bytes.substr(i, j - i);
        LineKind kind = pitchers ? LineKind::Pitcher : LineKind::Batter;
        if (layout.isHeader(line)) {
            if (m_kinds.size() == 0) {
                kind = LineKind::FirstLine;
            } else {
                kind = LineKind::Header;
                if (const DiffSection* section = layout.section(firstWordOf(line)))
                    pitchers = section->pitchers;
            }
        }
        m_starts.push_back(static_cast<std::uint32_t>(i));
        m_kinds.push_back(static_cast<std::uint8_t>(kind));
        i = j < end ? j + lineEndLength(text, j) : end;
    }
    m_starts.push_back(static_cast<std::uint32_t>(end));
}

std::string_view TeamText::line(std::size_t i) const {
    const std::size_t start = m_starts[i];
    std::size_t end = m_starts[i + 1];
    // A line holds no CR or LF, so its end is told by the bytes before the
    // next line: LF, CR LF, or CR.
    if (end > start && m_bytes[end - 1] == '\n')
        --end;
    if (end > start && m_bytes[end - 1] == '\r')
        --end;
    return m_bytes.substr(start, end - start);
}

} // namespace zub
