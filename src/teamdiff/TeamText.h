// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A team file's bytes cut into lines as the editor cuts them (the text ends
// at its first NUL; CR, LF and CR LF each end a line), without copying
// them: each line is where it starts, four bytes, and what kind of line it
// is, one byte. The line ends and whatever follows a NUL stay in the bytes,
// so everything the file holds can be compared.

#include "DiffLayout.h"
#include "LineStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zub {

class TeamText {
public:
    // The most bytes a text may have: lines are placed, and numbered, by 31 bits.
    static constexpr std::size_t kMostBytes = 0x7FFFFFFF;

    // `bytes` must outlive the text. Throws Error for a text longer than
    // kMostBytes, naming `name`.
    TeamText(std::string_view bytes, const std::string& name);
    TeamText(TeamText&&) noexcept = default;

    std::size_t size() const { return m_kinds.size(); }
    LineKind kind(std::size_t i) const { return static_cast<LineKind>(m_kinds[i]); }
    // The line without its line end.
    std::string_view line(std::size_t i) const;
    // The line with its line end ("", CR, LF or CR LF).
    std::string_view withEnd(std::size_t i) const {
        return m_bytes.substr(m_starts[i], m_starts[i + 1] - m_starts[i]);
    }
    std::string_view lineEnd(std::size_t i) const { return withEnd(i).substr(line(i).size()); }
    // From the first NUL to the end of the bytes; empty without a NUL.
    std::string_view tail() const { return m_bytes.substr(m_starts[size()]); }
    std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
    GrowingArray<std::uint32_t> m_starts; // every line's, then where the text ends
    GrowingArray<std::uint8_t> m_kinds;
};

} // namespace zub
