// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <QPixmap>

// The picture is compiled into the static zub_app library, whose resource
// object nothing refers to by name: without this call the linker leaves it
// out of the program and the icon comes up empty.
static void loadPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace zub {

QIcon appIcon() {
    static const QIcon icon = [] {
        loadPictures();
        return QIcon(QPixmap(QStringLiteral(":/icons/pencil.xpm")));
    }();
    return icon;
}

} // namespace zub
