// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// ListBox1Click: shows the selected roster line in the player fields.

#include "EntryFields.h"
#include "LineList.h"
#include "PlayerType.h"

namespace zub {

// Whether the selected line is a player line, the only kind that Apply may
// write the fields back into: not a section header ("*" first) and longer
// than 40 characters. The first character is tested before the length, so an
// empty line is an ERangeError rather than a short one; a bad index is an
// EListError. The window sets Apply from this before the columns are read,
// so a line that ends inside a column leaves Apply enabled with its error.
bool isPlayerLine(const LineList& roster, int selectedIndex);

// Copies the columns of the layout that `type` names into the player fields
// and returns true: Apply can write them back. A line that is not a player
// line empties the 21 player fields and returns false, so that the default
// button cannot write empty values over a header line. Errors (those of
// isPlayerLine, and ERangeError for a line that ends inside a column) leave
// the fields already set with their new texts and the rest as they were.
bool readPlayerLine(const LineList& roster, int selectedIndex, PlayerType type,
                    EntryFields& fields);

} // namespace zub
