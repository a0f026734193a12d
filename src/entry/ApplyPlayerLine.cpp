// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ApplyPlayerLine.h"

#include "Chars.h"
#include "EntryLayout.h"

#include <string>

namespace zub {

void applyPlayerLine(LineList& roster, int selectedIndex, PlayerType type,
                     const EntryFields& fields) {
    std::string copy(roster.get(selectedIndex));
    if (copy.size() < 45)
        return;

    forEachColumn(type, static_cast<int>(copy.size()),
                  [&](const FieldLayout& row, const Columns& columns, bool inLine) {
                      if (!inLine)
                          return;
                      const std::string text = fields[row.number].fieldText();
                      // An empty Gam-P field would write "   - " where the line
                      // has five spaces or a value; it leaves the column alone
                      // instead.
                      if (row.mask == kGamPMask && text == row.emptyText)
                          return;
                      putChars(copy, columns.first, text);
                  });
    roster.put(selectedIndex, std::move(copy));
}

} // namespace zub
