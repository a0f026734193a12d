// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "Cp1252Text.h"

#include "Cp1252.h"

namespace zub {

// Both directions go character by character through the Cp1252 functions; only the way back can
// fail, so only it reports success.
QString fromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // Unsigned, so bytes from 0x80 up are looked up as 128 to 255.
    for (unsigned char b : bytes)
        out += QChar(static_cast<char16_t>(cp1252ToUnicode(b)));
    return out;
}

bool toCp1252(const QString& text, std::string& bytes) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        char b;
        if (!unicodeToCp1252(c.unicode(), b))
            return false;
        out += b;
    }
    bytes = std::move(out);
    return true;
}

} // namespace zub
