// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The order in which Tab moves through the main window, 0 to 37, held here
// only: the window sets its focus chain from this list. The keyboard test
// writes the order out again as the user meets it and presses Tab.
// GroupBox1 (0) is stood for by RadioButton1: its turn goes to the checked
// radio button, and the arrow keys move between the three. Tab passes over
// the controls that are disabled at the time.

#include "ttHome.h"

namespace zub {

struct TabStop {
    const char* name;
    QWidget* (*control)(const TForm1&);
};

#define ZUB_TAB_STOP(member)                                                                       \
    TabStop {                                                                                      \
#member, [](const TForm1& form) -> QWidget* { return form.member; }                        \
    }

inline constexpr TabStop kHomeTabOrder[] = {
    ZUB_TAB_STOP(RadioButton1),
    // The player fields, Apply, then the team header and its own Apply.
    ZUB_TAB_STOP(MaskEdit1),
    ZUB_TAB_STOP(MaskEdit2),
    ZUB_TAB_STOP(MaskEdit3),
    ZUB_TAB_STOP(MaskEdit4),
    ZUB_TAB_STOP(MaskEdit5),
    ZUB_TAB_STOP(MaskEdit6),
    ZUB_TAB_STOP(MaskEdit7),
    ZUB_TAB_STOP(MaskEdit8),
    ZUB_TAB_STOP(MaskEdit9),
    ZUB_TAB_STOP(MaskEdit10),
    ZUB_TAB_STOP(MaskEdit11),
    ZUB_TAB_STOP(MaskEdit12),
    ZUB_TAB_STOP(MaskEdit13),
    ZUB_TAB_STOP(MaskEdit14),
    ZUB_TAB_STOP(MaskEdit15),
    ZUB_TAB_STOP(MaskEdit26),
    ZUB_TAB_STOP(MaskEdit24),
    ZUB_TAB_STOP(MaskEdit16),
    ZUB_TAB_STOP(MaskEdit17),
    ZUB_TAB_STOP(MaskEdit18),
    ZUB_TAB_STOP(MaskEdit19),
    ZUB_TAB_STOP(Button1),
    ZUB_TAB_STOP(MaskEdit20),
    ZUB_TAB_STOP(MaskEdit21),
    ZUB_TAB_STOP(MaskEdit22),
    ZUB_TAB_STOP(MaskEdit23),
    ZUB_TAB_STOP(Button8),
    // The list, then the command buttons top to bottom.
    ZUB_TAB_STOP(ListBox1),
    ZUB_TAB_STOP(Button10),
    ZUB_TAB_STOP(Button2),
    ZUB_TAB_STOP(Button11),
    ZUB_TAB_STOP(Button3),
    ZUB_TAB_STOP(Button4),
    ZUB_TAB_STOP(Button5),
    ZUB_TAB_STOP(Button6),
    ZUB_TAB_STOP(Button7),
    ZUB_TAB_STOP(Button9),
};

#undef ZUB_TAB_STOP

} // namespace zub
