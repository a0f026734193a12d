// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Which line of one team file is which line of the other. A player is known
// by the name in his kind (batters, starting and bench together, with
// batters; pitchers with pitchers), not by his line, so a player moved to
// another slot or line is still one player. A name that several lines of
// one kind share (two players of one name, the blank slots) is matched by
// slot number, then in file order. Line 1's team header is matched with line
// 1, and every other section header with the header of its first word.
//
// Then the order: of the pairs that kept their slot number (a player that
// changed it has moved already), the most that stand in the same order in
// both files are kept in order; the others are out of order (moved among
// the lines). Besides the texts' own 5 bytes a line (TeamText), matching
// costs about 17 bytes a line of the first file (the key table, 12; the
// chain of a key's lines, 4; how often the second has the key, 1) and 5 a
// line of the second; the matches are 4 bytes a line of each, the order,
// when it must be worked out, 8 a line of the second.

#include "TeamText.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zub {

inline constexpr std::uint32_t kNoLine = 0xFFFFFFFF;

class LineMatch {
public:
    LineMatch(const TeamText& a, const TeamText& b);

    // The line of the other file, or kNoLine: a line only in its own file.
    std::uint32_t ofA(std::size_t i) const { return m_ofA[i]; }
    std::uint32_t ofB(std::size_t j) const { return m_ofB[j]; }
    // The pair of B's line `j` holds the same bytes and line end in both.
    bool knownEqual(std::size_t j) const { return m_stateB[j] & kEqual; }
    // The pair of B's line `j` is not among those kept in order.
    bool outOfOrder(std::size_t j) const { return m_stateB[j] & kOutOfOrder; }

private:
    static constexpr std::uint8_t kEqual = 1;
    static constexpr std::uint8_t kOutOfOrder = 2;

    void matchByKey(const TeamText& a, const TeamText& b);
    void matchGroup(const TeamText& a, const TeamText& b, std::vector<std::uint32_t>& inA,
                    std::vector<std::uint32_t>& inB);
    void pair(std::uint32_t i, std::uint32_t j) {
        m_ofA[i] = j;
        m_ofB[j] = i;
    }
    void markOrder(const TeamText& a, const TeamText& b);

    std::vector<std::uint32_t> m_ofA;
    std::vector<std::uint32_t> m_ofB;
    std::vector<std::uint8_t> m_stateB;
};

} // namespace zub
