// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DefenseToggle.h"

#include "Chars.h"

#include <utility>
#include <vector>

namespace zub {

namespace {
constexpr int kDefenseColumn = 62;
}

std::string nextDefenseWord(const std::string& caption) {
    return caption == "ERR" ? "DEF" : "ERR";
}

std::string toggleDefense(LineList& roster, const std::string& caption) {
    const std::string word = nextDefenseWord(caption);

    // Line 0 takes the word whatever it begins with.
    std::string first = roster.get(0);
    putChars(first, kDefenseColumn, word);

    // The header lines after it are found on the rewritten line 0 and the
    // others as they stand; nothing is written until every line has passed.
    std::vector<std::pair<int, std::string>> rewritten;
    rewritten.emplace_back(0, first);
    for (int i = 0; i < roster.count(); ++i) {
        std::string line = i == 0 ? first : roster.get(i);
        const std::string start = charsAt(line, 1, 3);
        if (start == "* B" || start == "*Be") {
            putChars(line, kDefenseColumn, word);
            rewritten.emplace_back(i, std::move(line));
        }
    }

    for (auto& [index, line] : rewritten)
        roster.put(index, std::move(line));
    return word;
}

} // namespace zub
