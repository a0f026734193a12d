// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What screen readers and other assistive tools see of the roster list: a
// list whose items are its lines, with their text, place and selection, as
// Qt's own list views show theirs. An item is made only when a tool asks for
// it, so a million lines cost nothing until they are read.

class QAccessibleInterface;
class QString;
class QObject;

namespace zub {

class TListBox;

// Makes the list's accessible side known to Qt; TListBox calls it.
void installListBoxAccessible();

// The lines have moved (inserted, removed or all replaced): the items made
// so far are dropped, so none names a line by a place that has changed.
void listBoxLinesMoved(TListBox* list);

// The current line changed (by the user or by program): tools are told
// which item is now selected, and focused if the list has the focus.
void listBoxCurrentChanged(TListBox* list, int row);

// The list took the focus: tools are told which item has it.
void listBoxFocusIn(TListBox* list, int row);

} // namespace zub
