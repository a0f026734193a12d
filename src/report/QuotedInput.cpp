// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "QuotedInput.h"

#include "Cp1252.h"

namespace zub {

namespace {

bool isControl(char32_t c) {
    // C0, DEL and C1; Windows-1252's undefined bytes read as C1.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The length of the UTF-8 character at `at` when it is one that prints
// (a valid, shortest form, no control character, no surrogate), else 0.
std::size_t printableUtf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(k) & 0x3F);
    }
    const bool shortest = length < 3 || (length == 3 ? c >= 0x800 : c >= 0x10000);
    if (!shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || isControl(c))
        return 0;
    return length;
}

bool printable(std::string_view bytes, InputText text) {
    if (text == InputText::Windows1252) {
        for (const char b : bytes)
            if (isControl(cp1252ToUnicode(static_cast<unsigned char>(b))))
                return false;
        return true;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = printableUtf8At(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string asBytes(std::string_view bytes, std::size_t mostShown) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == mostShown)
            return out + " ...";
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += out.empty() ? "byte 0x" : " 0x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// The first `mostShown` characters of printable UTF-8, "..." after them.
std::string cutUtf8(std::string_view utf8, std::size_t mostShown) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && characters++ == mostShown)
            return std::string(utf8.substr(0, i)) + "...";
    return std::string(utf8);
}

} // namespace

std::string quotedInput(std::string_view bytes, InputText text, std::size_t mostShown) {
    if (!printable(bytes, text))
        return asBytes(bytes, mostShown);
    if (text == InputText::Windows1252)
        return "'" + cutUtf8(cp1252ToUtf8(std::string(bytes)), mostShown) + "'";
    return "'" + cutUtf8(bytes, mostShown) + "'";
}

std::string bareInput(std::string_view utf8) {
    if (!printable(utf8, InputText::Utf8))
        return asBytes(utf8, kMostShown);
    return cutUtf8(utf8, kMostShown);
}

} // namespace zub
