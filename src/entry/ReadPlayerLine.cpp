// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReadPlayerLine.h"

#include "Chars.h"
#include "EntryLayout.h"
#include "PlayerFields.h"

#include <string>

namespace zub {

bool isPlayerLine(const LineList& roster, int selectedIndex) {
    const std::string_view line = roster.get(selectedIndex);
    return charAt(line, 1) != '*' && line.size() > 40;
}

bool readPlayerLine(const LineList& roster, int selectedIndex, PlayerType type,
                    EntryFields& fields) {
    if (!isPlayerLine(roster, selectedIndex)) {
        clearPlayerFields(fields);
        return false;
    }

    const std::string_view line = roster.get(selectedIndex);
    const bool pitcher = isPitcher(type);
    forEachColumn(type, static_cast<int>(line.size()),
                  [&](const FieldLayout& row, const Columns& columns, bool inLine) {
                      if (!inLine) {
                          // A short batter line has no later Gam-P values; HC
                          // keeps whatever an earlier line put there.
                          if (!pitcher)
                              fields[row.number].setFieldText(std::string());
                          return;
                      }
                      // charsAt reads every character before the field is
                      // touched.
                      fields[row.number].setFieldText(charsAt(line, columns.first, columns.last));
                  });
    return true;
}

} // namespace zub
