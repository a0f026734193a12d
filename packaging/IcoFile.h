// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A Windows icon file (.ico): one picture for each size, from which Windows
// and every other reader of the format take the size they draw at.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace zub {

// The .ico file of `pictures`, in their order, each at most 256 pixels wide
// and high. Pictures below 256 pixels are 32-bit BGRA bitmaps with their
// 1-bit mask, which every reader of the format knows; a 256-pixel one is
// stored as PNG, as Windows keeps its large icons, which keeps the file small.
QByteArray icoFile(const QList<QImage>& pictures);

} // namespace zub
