// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What screen readers and other assistive tools see of the roster list: a
// list whose items are its lines, with their text, place and selection, as
// Qt's own list views show theirs. An item is made only when a tool asks for
// it, so a million lines cost nothing until they are read.

namespace zub {

class TListBox;

// Makes the list known to assistive tools; TListBox calls it once its model
// is set. The list's accessible side, made when a tool first asks for it,
// follows the lines through the model's signals, and tools that listen are
// told of each change of the current line (which item is selected, and
// focused if the list has the focus).
void makeListBoxAccessible(TListBox* list);

// The list took the focus: tools are told which item has it.
void listBoxFocusIn(TListBox* list, int row);

} // namespace zub
