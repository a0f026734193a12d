// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Writes one size of the application's icon as a PNG file. A picture drawn
// pixel by pixel for its size (XPM) is taken as it is, and must have that
// size; the scalable drawing (SVG) is drawn afresh at the size asked for, so
// that no size is a blurred copy of another.
//
//   render-icon SOURCE SIZE OUTPUT.png

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const char* what, const QString& path) {
    std::fprintf(stderr, "render-icon: %s: %s\n", qPrintable(path), what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: render-icon SOURCE SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (size <= 0)
        return fail("the size is not a positive number", QString::fromLocal8Bit(argv[2]));

    QImage image;
    if (source.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer drawing(source);
        if (!drawing.isValid())
            return fail("not a drawing", source);
        image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
    } else {
        if (!image.load(source))
            return fail("cannot be read", source);
        if (image.width() != size || image.height() != size)
            return fail("is not drawn at the size asked for", source);
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(output, "PNG"))
        return fail("cannot be written", output);
    return 0;
}
