// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClearLine.h"

#include "BlankRoster.h"
#include "Chars.h"
#include "PlayerFields.h"

namespace zub {

void clearLine(LineList& roster, int selected, PlayerType type, EntryFields& fields) {
    const std::string_view line = roster.get(selected);
    const char second = charAt(line, 2);
    const char first = charAt(line, 1);
    roster.put(selected, blankLine(std::string{first, second}, isPitcher(type)));
    clearPlayerFields(fields);
}

} // namespace zub
