// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Which control a click focuses, by the rule Qt follows, asked before Qt
// acts on the click: a field that cannot be left catches the click at the
// window and must know whether it would have lost the focus to it.

class QWidget;

namespace zub {

class ClickFocusRule {
public:
    // Whether a click on `target` gives the focus to a control other than
    // `holder`: the first enabled widget, from `target` up to its window, that
    // takes the focus by clicking (its focus proxy too). A click that would
    // reach `holder` first, or no such control, keeps the focus where it is.
    static bool takenFrom(const QWidget* holder, QWidget* target);
};

} // namespace zub
