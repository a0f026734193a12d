// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "IcoFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A picture no two sizes share, lopsided so that a picture written upside
// down or mirrored differs, with clear, half-clear and solid pixels.
QImage pattern(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = (x + 2 * y) % 7 == 0 ? 0 : (x * 40 + y * 3 + size) % 256;
            image.setPixel(x, y, qRgba((x * 7 + size) % 256, (y * 13) % 256, (x * y) % 256, alpha));
        }
    }
    return image;
}

// Pictures are equal when they draw the same; the colour of a clear pixel
// draws nothing.
QImage drawn(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The sizes of the program's icon, each below 256 padding its mask rows
// differently, and 256 itself, the one stored as PNG.
const std::vector<int> kSizes = {16, 24, 32, 48, 64, 128, 256};

class IcoFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int size : kSizes)
            m_pictures.append(pattern(size));
        m_file = zub::icoFile(m_pictures);
    }

    QList<QImage> m_pictures;
    QByteArray m_file;
};

TEST_F(IcoFileTest, QtReadsBackEveryPictureInOrder) {
    QBuffer buffer(&m_file);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), int(kSizes.size()));
    for (qsizetype i = 0; i < m_pictures.size(); ++i) {
        SCOPED_TRACE(kSizes[i]);
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(read.size(), m_pictures[i].size());
        EXPECT_EQ(drawn(read), drawn(m_pictures[i]));
    }
}

// Qt, like Windows, draws a 32-bit bitmap by its alpha channel alone; older
// readers go by the mask, which must be set exactly where a pixel is clear.
TEST_F(IcoFileTest, EachBitmapsMaskMarksItsClearPixels) {
    for (qsizetype i = 0; i < m_pictures.size(); ++i) {
        SCOPED_TRACE(kSizes[i]);
        const QImage& picture = m_pictures[i];
        const qsizetype at = read32(m_file, 6 + 16 * i + 12);
        const qsizetype length = read32(m_file, 6 + 16 * i + 8);
        ASSERT_LE(at + length, m_file.size());
        if (picture.width() == 256) {
            EXPECT_TRUE(m_file.mid(at, 8) == QByteArray("\x89PNG\r\n\x1a\n"));
            continue;
        }
        const int width = picture.width();
        const int stride = (width + 31) / 32 * 4;
        const qsizetype mask = at + 40 + qsizetype(width) * picture.height() * 4;
        ASSERT_EQ(mask + qsizetype(stride) * picture.height(), at + length);
        for (int y = 0; y < picture.height(); ++y) {
            const qsizetype row = mask + qsizetype(picture.height() - 1 - y) * stride;
            for (int x = 0; x < width; ++x) {
                const bool set = (uchar(m_file[row + x / 8]) >> (7 - x % 8)) & 1;
                ASSERT_EQ(set, qAlpha(picture.pixel(x, y)) == 0) << x << "," << y;
            }
        }
    }
}

} // namespace
