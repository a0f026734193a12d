// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Button1Click: writes the player fields back into the selected roster line.

#include "EntryFields.h"
#include "LineList.h"
#include "PlayerType.h"

namespace zub {

// Patches the columns of the layout that `type` names with the fields' texts,
// in place, keeping the line's length and every other character. A line under
// 45 characters is left alone silently. An empty Gam-P field leaves its
// column as it was. The line is replaced only once every column has been
// written, so on an error (EListError, ERangeError) the roster is unchanged.
void applyPlayerLine(LineList& roster, int selectedIndex, PlayerType type,
                     const EntryFields& fields);

} // namespace zub
