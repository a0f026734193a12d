// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The keys that take an edit back and put it again, for the window that
// keeps an edit history, and for the fields in it, which leave these keys to
// the window.

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace zub {

QList<QKeySequence> undoKeys();
QList<QKeySequence> redoKeys();
// One of the keys above, or the platform's own undo or redo key.
bool isHistoryKey(const QKeyEvent* event);

} // namespace zub
