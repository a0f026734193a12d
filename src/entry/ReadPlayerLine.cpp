// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReadPlayerLine.h"

#include "Chars.h"
#include "EntryLayout.h"
#include "PlayerFields.h"

#include <string>

namespace zub {

void readPlayerLine(const LineList& roster, int selectedIndex, PlayerType type, EntryFields& fields,
                    bool& button1Enabled) {
    const std::string_view line = roster.get(selectedIndex);
    // The first character is tested before the length, so an empty line is a
    // range error rather than a short one.
    if (charAt(line, 1) == '*' || line.size() <= 40) {
        clearPlayerFields(fields);
        button1Enabled = false;
        return;
    }
    button1Enabled = true;

    const bool pitcher = isPitcher(type);
    const int length = static_cast<int>(line.size());
    for (const EntryFieldSpec& row : kEntryLayout) {
        const Columns& columns = pitcher ? row.pitcher : row.batter;
        if (!columns.exists())
            continue;
        if (columns.optional && length < columns.last) {
            // A short batter line has no later Gam-P values; HC keeps whatever
            // an earlier line put there.
            if (!pitcher)
                fields[row.number].setFieldText(std::string());
            continue;
        }
        // charsAt reads every character before the field is touched.
        fields[row.number].setFieldText(charsAt(line, columns.first, columns.last));
    }
}

} // namespace zub
