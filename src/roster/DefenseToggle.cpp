// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DefenseToggle.h"

#include "Errors.h"

#include <string_view>
#include <vector>

namespace zub {

namespace {
constexpr int kDefenseColumn = 62;
constexpr std::size_t kDefenseEnd = kDefenseColumn + 2;
} // namespace

std::string nextDefenseWord(const std::string& defenseWord) {
    return defenseWord == "ERR" ? "DEF" : "ERR";
}

std::string toggleDefense(LineList& roster, const std::string& defenseWord) {
    const std::string word = nextDefenseWord(defenseWord);

    // Line 0 takes the word whatever it begins with; the word does not reach
    // characters 1-3, so line 0 is matched as it stands, like the others.
    // Nothing is written until every line has passed.
    if (roster.get(0).size() < kDefenseEnd)
        throw ERangeError();
    std::vector<int> headers;
    for (int i = 0; i < roster.count(); ++i) {
        const std::string_view line = roster.get(i);
        if (line.size() < 3)
            throw ERangeError();
        const std::string_view start = line.substr(0, 3);
        if (i > 0 && (start == "* B" || start == "*Be")) {
            if (line.size() < kDefenseEnd)
                throw ERangeError();
            headers.push_back(i);
        }
    }

    LineList::ChangeBatch batch(roster);
    roster.patch(0, kDefenseColumn, word);
    for (int index : headers)
        roster.patch(index, kDefenseColumn, word);
    return word;
}

} // namespace zub
