// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// ListBox1Click: shows the selected roster line in the player fields.

#include "EntryFields.h"
#include "LineList.h"
#include "PlayerType.h"

namespace zub {

// Copies the columns of the layout that `type` names into the player fields
// and enables Apply. A section header line ("*" first) or a line of 40
// characters or fewer empties the 21 player fields and disables Apply, so
// that the default button cannot write empty values over a header line.
// Errors (EListError for a bad index, ERangeError for a line that ends inside
// a column) leave the fields already set with their new texts and the rest
// as they were.
void readPlayerLine(const LineList& roster, int selectedIndex, PlayerType type, EntryFields& fields,
                    bool& button1Enabled);

} // namespace zub
