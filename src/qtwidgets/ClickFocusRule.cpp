// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClickFocusRule.h"

#include <QWidget>

namespace zub {

// Climbs from the clicked widget through its parents, stopping at the first one that settles the
// question or at the window.
bool ClickFocusRule::takenFrom(const QWidget* holder, QWidget* target) {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        QWidget* proxy = w;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        // Tested before the policies, or a holder that takes clicks itself would count as losing
        // the focus.
        if (w == holder || proxy == holder)
            return false;
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
            (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace zub
