// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamText.h"

#include "Errors.h"

#include <algorithm>
#include <cstring>

namespace zub {

namespace {

// Where the next CR or LF is, each searched for once per byte of the text
// even when one of them is rare.
class LineEnds {
public:
    LineEnds(const char* text, std::size_t end)
        : m_text(text), m_end(end), m_cr(find('\r', 0)), m_lf(find('\n', 0)) {}

    std::size_t next(std::size_t from) {
        if (m_cr < from)
            m_cr = find('\r', from);
        if (m_lf < from)
            m_lf = find('\n', from);
        return std::min(m_cr, m_lf);
    }

private:
    std::size_t find(char c, std::size_t from) const {
        const void* at = std::memchr(m_text + from, c, m_end - from);
        return at == nullptr ? m_end
                             : static_cast<std::size_t>(static_cast<const char*>(at) - m_text);
    }

    const char* m_text;
    std::size_t m_end;
    std::size_t m_cr;
    std::size_t m_lf;
};

} // namespace

TeamText::TeamText(std::string_view bytes, const std::string& name) : m_bytes(bytes) {
    if (bytes.size() > kMostBytes)
        throw Error(name + ": a team file of 2 GiB or more cannot be compared");
    const DiffLayout& layout = diffLayout();
    const std::size_t end = std::min(bytes.size(), bytes.find('\0'));
    LineEnds ends(bytes.data(), end);
    bool pitchers = false;
    std::size_t i = 0;
    while (i < end) {
        const std::size_t j = ends.next(i);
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
        i = j;
        if (i < end && bytes[i] == '\r')
            ++i;
        if (i < end && bytes[i] == '\n')
            ++i;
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
