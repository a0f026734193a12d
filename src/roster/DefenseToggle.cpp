// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DefenseToggle.h"

#include "Errors.h"
#include "TeamFormat.h"

#include <algorithm>

#include <string_view>
#include <vector>

namespace zub {

namespace {
constexpr std::size_t kDefenseEnd = kDefenseColumns.last;
constexpr std::size_t kStartLength = kDefenseLineStarts[0].size();
} // namespace

std::string nextDefenseWord(const std::string& defenseWord) {
    return std::string(defenseWord == kDefenseWords[1] ? kDefenseWords[0] : kDefenseWords[1]);
}

std::string toggleDefense(LineList& roster, const std::string& defenseWord) {
    const std::string word = nextDefenseWord(defenseWord);

    // Line 0 takes the word whatever it begins with; the word does not reach
    // the first characters, so line 0 is matched as it stands, like the others.
    // Nothing is written until every line has passed.
    if (roster.get(0).size() < kDefenseEnd)
        throw ERangeError();
    std::vector<int> headers;
    for (int i = 0; i < roster.count(); ++i) {
        const std::string_view line = roster.get(i);
        if (line.size() < kStartLength)
            throw ERangeError();
        const std::string_view start = line.substr(0, kStartLength);
        if (i > 0 && std::find(kDefenseLineStarts.begin(), kDefenseLineStarts.end(), start) !=
                         kDefenseLineStarts.end()) {
            if (line.size() < kDefenseEnd)
                throw ERangeError();
            headers.push_back(i);
        }
    }

    LineList::ChangeBatch batch(roster);
    roster.patch(0, kDefenseColumns.first, word);
    for (int index : headers)
        roster.patch(index, kDefenseColumns.first, word);
    return word;
}

} // namespace zub
