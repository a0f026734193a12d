#include "AppIcon.h"

#include <QPixmap>

namespace zub {

QIcon appIcon() {
    static const QIcon icon(QPixmap(QStringLiteral(":/icons/pencil.xpm")));
    return icon;
}

} // namespace zub
