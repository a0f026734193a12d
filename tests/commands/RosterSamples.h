#pragma once
// Rosters the command tests start from, and the error text a command ended
// with.

#include "BlankRoster.h"
#include "Errors.h"
#include "LineList.h"

#include <string>
#include <vector>

namespace zub::test {

inline std::vector<std::string> blankLines(const std::string& word = "DEF") {
    LineList roster;
    buildBlankRoster(roster, word);
    return roster.lines();
}

// Index of a slot's line in the blank roster.
inline int blankIndexOf(int slot) {
    return slot <= 9 ? slot : slot <= 23 ? slot + 1 : slot + 2;
}

// `line` with `text` written from 1-based position `first` on.
inline std::string with(std::string line, int first, const std::string& text) {
    line.replace(static_cast<std::size_t>(first - 1), text.size(), text);
    return line;
}

// The blank roster without the pitcher line of slot 15: 36 lines, slot 34 last.
inline std::vector<std::string> withoutSlot15() {
    std::vector<std::string> lines = blankLines();
    lines.erase(lines.begin() + blankIndexOf(15));
    return lines;
}

// The error text a command ended with, or "" when it ran to its end.
template <class F> std::string errorOf(F&& command) {
    try {
        command();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

inline const std::string kRange = "Range check error";

} // namespace zub::test
