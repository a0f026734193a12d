// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DiffText.h"

#include "Cp1252.h"

namespace zub {

std::string shownBytes(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t c = cp1252ToUnicode(byte);
        // An undefined byte maps to the control character of its number.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else if (c == '\\' || c == '"') {
            out += '\\';
            out += b;
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string quotedBytes(std::string_view bytes, std::size_t most) {
    std::string text = "\"" + shownBytes(bytes.substr(0, most)) + "\"";
    if (bytes.size() > most)
        text += "...";
    return text;
}

std::string_view trimmed(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
}

} // namespace zub
