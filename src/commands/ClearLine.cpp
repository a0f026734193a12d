// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClearLine.h"

#include "BlankRoster.h"
#include "Chars.h"
#include "PlayerFields.h"
#include "TeamFormat.h"

namespace zub {

// Rebuilds the selected line from its two slot characters, which are copied out before put
// replaces the line that the view looks into. The fields are cleared last, so a failed read leaves
// them filled.
void clearLine(LineList& roster, int selected, PlayerType type, EntryFields& fields) {
    const std::string_view line = roster.get(selected);
    static_assert(kSlotColumns.width() == 2, "a slot number is read as two characters");
    const char second = charAt(line, kSlotColumns.last);
    const char first = charAt(line, kSlotColumns.first);
    roster.put(selected, blankLine(std::string{first, second}, isPitcher(type)));
    clearPlayerFields(fields);
}

} // namespace zub
