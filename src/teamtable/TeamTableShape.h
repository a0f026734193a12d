// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Whether a team table's lines are a whole team: the blank roster's order
// of lines as zub-team check takes it (the team line, the starting batters
// with slots 01 to 09, "*Pitchers", slots 10 to 23, "*Bench", slots 24 to
// 34, each slot once and in order). The export tells by it whether a team
// needs its number of lines written into the table; the import by it
// whether a table gives a team, and if not, the first row at fault.
//
// A team whose lines were of another order went into the table with its
// number of lines in the last row's Line, after the line if it went whole:
// "|...| 30 lines". Such a table is held to that number only, so that it
// comes back as it was, and a row deleted or added is still found.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class TeamTableShape {
public:
    // The line that row `row` (from 1) gives, in the table's order.
    void line(std::size_t row, std::string_view line);

    std::size_t lines() const { return m_lines; }
    // The lines so far are a whole team.
    bool whole() const;

    struct Fault {
        std::size_t row; // 0 when the table has no rows
        std::string text;
    };
    // The first row at which the lines stop being a team, once they have all
    // come; none for a whole team.
    std::optional<Fault> fault() const;

private:
    std::size_t m_lines = 0;
    std::size_t m_lastRow = 0;
    std::optional<Fault> m_fault;
    std::vector<std::size_t> m_slotRows; // by slot number, the row that gave it
};

// The number of lines that `lineField` (a Line field, trimmed) records after
// its line: "30 lines" or "|...| 30 lines". `lineField` is left with the
// line alone.
std::optional<std::size_t> takeLineCount(std::string_view& lineField);
// The Line field of a table's last row with the team's number of lines.
void addLineCount(std::string& lineField, std::size_t lines);

} // namespace zub
