// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "QuotedInput.h"

#include "Cp1252.h"
#include "Utf8.h"

#include <algorithm>

namespace zub {

namespace {

bool isControl(char32_t c) {
    // C0, DEL and C1.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The length of the UTF-8 character at `at` when it is one that prints
// (valid UTF-8 as the one decoder reads it, no control character), else 0.
std::size_t printableUtf8At(std::string_view text, std::size_t at) {
    char32_t c = 0;
    const int length = utf8SequenceAt(text, at, c);
    return length > 0 && !isControl(c) ? static_cast<std::size_t>(length) : 0;
}

bool printable(std::string_view bytes, InputText text) {
    if (text == InputText::Windows1252)
        return std::none_of(bytes.begin(), bytes.end(), isControlOrUndefined);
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
        return "'" + cutUtf8(cp1252ToUtf8(bytes), mostShown) + "'";
    return "'" + cutUtf8(bytes, mostShown) + "'";
}

std::string bareInput(std::string_view utf8) {
    if (!printable(utf8, InputText::Utf8))
        return asBytes(utf8, kMostShown);
    return cutUtf8(utf8, kMostShown);
}

} // namespace zub
