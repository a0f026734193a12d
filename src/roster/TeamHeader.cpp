// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamHeader.h"

#include "Chars.h"
#include "TeamFormat.h"

#include <string>

namespace zub {

namespace {

const Columns& columnsOf(TeamHeaderField field) {
    return kTeamHeaderFields[field].columns;
}

// The field's text over its columns of `line`, one checked character at a
// time.
void putField(std::string& line, TeamHeaderField field, const TextField& text) {
    const Columns& c = columnsOf(field);
    const std::string value = text.fieldText();
    // Both positions count from 1, so k = 1 lands on c.first itself. Text beyond the width is not
    // copied, so the neighbouring columns stay untouched.
    for (int k = 1; k <= c.width(); ++k)
        setCharAt(line, c.first + k - 1, charAt(value, k));
}

} // namespace

void decodeTeamHeader(const LineList& roster, TextField& league, TextField& division,
                      TextField& year, TextField& teamCode) {
    const std::string_view line = roster.get(0);
    // Indexed by the enumerators below, so this order must match their values.
    TextField* const fields[] = {&league, &division, &year, &teamCode};
    for (const TeamHeaderField field : {kLeagueField, kDivisionField, kYearField, kTeamCodeField})
        fields[field]->setFieldText(charsAt(line, columnsOf(field).first, columnsOf(field).last));
}

void writeTeamHeader(LineList& roster, const TextField& league, const TextField& division,
                     const TextField& year, const TextField& teamCode) {
    // Starting from the whole line keeps whatever lies outside the four fields.
    std::string copy(roster.get(0));
    putField(copy, kLeagueField, league);
    putField(copy, kDivisionField, division);
    putField(copy, kYearField, year);
    putField(copy, kTeamCodeField, teamCode);
    roster.put(0, std::move(copy));
}

} // namespace zub
