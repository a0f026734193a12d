// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Writes the application's icon: one size of it as a PNG file, or any number
// of sizes together in one Windows icon file (.ico). A picture drawn pixel by
// pixel for its size (XPM) is taken as it is, and must have that size; the
// scalable drawing (SVG) is drawn afresh at the size asked for, so that no
// size is a blurred copy of another.
//
//   render-icon SOURCE SIZE OUTPUT.png
//   render-icon SOURCE SIZE [SOURCE SIZE]... OUTPUT.ico

#include "IcoFile.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* kUsage = "usage: render-icon SOURCE SIZE OUTPUT.png\n"
                               "       render-icon SOURCE SIZE [SOURCE SIZE]... OUTPUT.ico\n";

// The largest side an icon file holds.
constexpr int kLargestIcon = 256;

int fail(const char* what, const QString& path) {
    std::fprintf(stderr, "render-icon: %s: %s\n", qPrintable(path), what);
    return 1;
}

// The picture of `source` at `size` pixels, or nothing once the reason is said.
std::optional<QImage> picture(const QString& source, const char* sizeArgument) {
    const int size = std::atoi(sizeArgument);
    if (size <= 0) {
        fail("the size is not a positive number", QString::fromLocal8Bit(sizeArgument));
        return std::nullopt;
    }
    QImage image;
    if (source.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer drawing(source);
        if (!drawing.isValid()) {
            fail("not a drawing", source);
            return std::nullopt;
        }
        image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
    } else {
        if (!image.load(source)) {
            fail("cannot be read", source);
            return std::nullopt;
        }
        if (image.width() != size || image.height() != size) {
            fail("is not drawn at the size asked for", source);
            return std::nullopt;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QString();
    const bool icoOutput = output.endsWith(QLatin1String(".ico"));
    // After the program's name, pairs of SOURCE SIZE and the output: an odd
    // count of arguments, three exactly for a PNG file.
    if (argc < 4 || argc % 2 != 0 || (!icoOutput && argc != 4)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QList<QImage> pictures;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::optional<QImage> image = picture(QString::fromLocal8Bit(argv[i]), argv[i + 1]);
        if (!image)
            return 1;
        if (icoOutput && image->width() > kLargestIcon)
            return fail("an icon file holds no size above 256",
                        QString::fromLocal8Bit(argv[i + 1]));
        pictures.append(*image);
    }

    if (!icoOutput) {
        if (!pictures.front().save(output, "PNG"))
            return fail("cannot be written", output);
        return 0;
    }
    QSaveFile file(output);
    const QByteArray bytes = zub::icoFile(pictures);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail("cannot be written", output);
    return 0;
}
