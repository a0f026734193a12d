// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamHeader.h"

#include "Chars.h"

#include <string>

namespace zub {

void decodeTeamHeader(const LineList& roster, TextField& league, TextField& division,
                      TextField& year, TextField& teamCode) {
    const std::string_view line = roster.get(0);
    league.setFieldText(charsAt(line, 2, 2));
    division.setFieldText(charsAt(line, 10, 10));
    year.setFieldText(charsAt(line, 11, 14));
    teamCode.setFieldText(charsAt(line, 16, 27));
}

void writeTeamHeader(LineList& roster, const TextField& league, const TextField& division,
                     const TextField& year, const TextField& teamCode) {
    std::string copy(roster.get(0));
    setCharAt(copy, 2, charAt(league.fieldText(), 1));
    setCharAt(copy, 10, charAt(division.fieldText(), 1));
    const std::string yearText = year.fieldText();
    for (int k = 1; k <= 4; ++k)
        setCharAt(copy, 10 + k, charAt(yearText, k));
    const std::string codeText = teamCode.fieldText();
    for (int k = 1; k <= 12; ++k)
        setCharAt(copy, 15 + k, charAt(codeText, k));
    roster.put(0, std::move(copy));
}

} // namespace zub
