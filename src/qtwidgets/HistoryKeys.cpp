// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "HistoryKeys.h"

#include <QKeyEvent>

namespace zub {

// Builds the undo and redo key lists and tests a key press against them and the platform's own
// keys.
QList<QKeySequence> undoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> redoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

bool isHistoryKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    // Still needed after matches(): a platform's standard redo may lack one of these keys.
    const QKeySequence pressed(event->keyCombination());
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}

} // namespace zub
