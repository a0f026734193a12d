#pragma once
// The application's picture: a yellow pencil lying diagonally, 32 by 32.

#include <QIcon>

namespace zub {

QIcon appIcon();

} // namespace zub
