// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The application's picture: a yellow pencil lying diagonally, 32 by 32.

#include <QIcon>

namespace zub {

QIcon appIcon();

} // namespace zub
