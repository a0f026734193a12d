// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckBytes.h"

#include "Cp1252.h"

#include <array>

namespace zub {

namespace {

bool isLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (c >= 0xC0 && c <= 0xFF)
        return c != 0xD7 && c != 0xF7;
    // The letters among Windows-1252's 0x80-0x9F.
    return c == 0x160 || c == 0x161 || c == 0x152 || c == 0x153 || c == 0x17D || c == 0x17E ||
           c == 0x178 || c == 0x192;
}

const std::array<std::uint8_t, 256>& byteClasses() {
    static const std::array<std::uint8_t, 256> classes = [] {
        std::array<std::uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char32_t c = cp1252ToUnicode(static_cast<unsigned char>(b));
            std::uint8_t bits = 0;
            if (c >= '0' && c <= '9')
                bits |= kDigit | kAlnum;
            if (isLetter(c))
                bits |= kAlnum;
            if (c < 0x20 || c == 0x7F)
                bits |= kControl;
            // An undefined byte shows as the control character of its number.
            if (b >= 0x80 && b < 0xA0 && c == static_cast<char32_t>(b))
                bits |= kUndefined;
            t[static_cast<std::size_t>(b)] = bits;
        }
        return t;
    }();
    return classes;
}

} // namespace

std::uint8_t classOf(char c) {
    return byteClasses()[static_cast<unsigned char>(c)];
}

void checkBytes(std::string_view line, FindingSink& sink) {
    for (std::size_t p = 0; p < line.size(); ++p) {
        const std::uint8_t cls = classOf(line[p]);
        if (cls & kControl)
            sink.add(FindingKind::ControlChar, p + 1, [&] {
                return line[p] == '\t' ? std::string("a tab")
                                       : "a control character, " + quoted(line.substr(p, 1));
            });
        else if (cls & kUndefined)
            sink.add(FindingKind::UndefinedByte, p + 1, [&] {
                return quoted(line.substr(p, 1)) + ", which Windows-1252 leaves undefined";
            });
    }
}

} // namespace zub
