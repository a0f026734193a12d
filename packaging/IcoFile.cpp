// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "IcoFile.h"

#include <QBuffer>

#include <cstdint>

namespace zub {

namespace {

// The file's header, and one directory entry a picture before the pictures.
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

void put16(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

QByteArray png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A bitmap as an icon holds it: the header of a device-independent bitmap
// twice the picture's height (colours and mask one above the other), the
// colours bottom row first, then the mask, one bit a pixel, each row padded
// to four bytes. A set mask bit leaves the screen as it was where a reader
// draws without the alpha channel; those pixels are all zero here, so that
// such a reader, which also XORs the colours in, changes nothing there.
QByteArray bitmap(const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    const int maskStride = (width + 31) / 32 * 4;
    QByteArray out;
    put32(out, kBitmapHeaderSize);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(2 * height));
    put16(out, 1);  // planes
    put16(out, 32); // bits a pixel
    put32(out, 0);  // uncompressed
    put32(out, std::uint32_t((width * 4 + maskStride) * height));
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // resolution and colour table: none
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const bool clear = qAlpha(pixel) == 0;
            out.append(char(clear ? 0 : qBlue(pixel)));
            out.append(char(clear ? 0 : qGreen(pixel)));
            out.append(char(clear ? 0 : qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray icoFile(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
        images.append(straight.width() >= 256 || straight.height() >= 256 ? png(straight)
                                                                          : bitmap(straight));
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, int(pictures.size()));
    std::uint32_t offset = kHeaderSize + kEntrySize * std::uint32_t(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // A side of 256 pixels is written as 0, the one size a byte cannot hold.
        out.append(char(pictures[i].width() & 0xff));
        out.append(char(pictures[i].height() & 0xff));
        out.append('\0'); // colours in a palette: none
        out.append('\0'); // reserved
        put16(out, 1);    // planes
        put16(out, 32);   // bits a pixel
        put32(out, std::uint32_t(images[i].size()));
        put32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

} // namespace zub
