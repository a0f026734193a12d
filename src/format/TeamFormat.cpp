// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFormat.h"

namespace zub {

std::string sectionHeaderLine(const SectionFormat& section, std::string_view defenseWord) {
    std::string line(section.word);
    // Pads up to the 1-based headings column: "*Pitchers" grows from 9 to 27 characters, so its
    // headings start at column 28. sectionsFollow() rejects a word long enough to be cut here.
    line.resize(static_cast<std::size_t>(section.headingsColumn - 1), ' ');
    line += section.headings;
    if (section.defenseWord)
        line.replace(static_cast<std::size_t>(kDefenseColumns.first - 1),
                     static_cast<std::size_t>(kDefenseColumns.width()), defenseWord.substr(0, 3));
    return line;
}

} // namespace zub
