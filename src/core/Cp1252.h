// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Roster lines are bytes. They are shown as Windows-1252 characters, and each
// byte has exactly one character, so a text typed or shown comes back as the
// same bytes. The five bytes that Windows-1252 leaves undefined show as the
// control characters of the same number, as Windows itself does.

#include <array>
#include <cstdint>

namespace zub {

// What a byte is as a Windows-1252 character. Every question of the kind
// (may a mask position take it, does the check accept it, is a name a
// text a spreadsheet keeps) is answered from this one table.
enum CharClass : std::uint8_t {
    kLetter = 1, // A-Z, a-z and the letters beyond ASCII (É, Š, ƒ, ª, µ, º...)
    kDigit = 2,  // 0-9
    kAlnum = kLetter | kDigit,
    kSpace = 4,      // the space a blank position holds
    kControl = 8,    // the C0 controls and DEL
    kUndefined = 16, // 0x81, 0x8D, 0x8F, 0x90, 0x9D: no character of their own
};

namespace cp1252detail {
constexpr std::uint8_t classOfByte(unsigned b) {
    if (b >= '0' && b <= '9')
        return kDigit;
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        return kLetter;
    if (b == ' ')
        return kSpace;
    if (b < 0x20 || b == 0x7F)
        return kControl;
    switch (b) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return kUndefined;
    case 0x83: // f with hook
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F: // Y diaeresis
    case 0xAA: // feminine ordinal
    case 0xB5: // micro
    case 0xBA: // masculine ordinal
        return kLetter;
    default:
        return b >= 0xC0 && b != 0xD7 && b != 0xF7 ? kLetter : 0;
    }
}
} // namespace cp1252detail

inline constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned b = 0; b < 256; ++b)
        classes[b] = cp1252detail::classOfByte(b);
    return classes;
}();

constexpr std::uint8_t classOf(char byte) {
    return kCharClasses[static_cast<unsigned char>(byte)];
}
constexpr bool isDigit(char byte) {
    return classOf(byte) & kDigit;
}
constexpr bool isLetter(char byte) {
    return classOf(byte) & kLetter;
}
// A letter or digit as the mask positions "A" and "a" understand it.
constexpr bool isLetterOrDigit(char byte) {
    return classOf(byte) & kAlnum;
}
// An ASCII letter or digit: what a byte of UTF-8 text can tell alone.
constexpr bool isAsciiLetterOrDigit(char byte) {
    return static_cast<unsigned char>(byte) < 0x80 && isLetterOrDigit(byte);
}
// A control character or a byte Windows-1252 leaves undefined: no text
// position takes one.
constexpr bool isControlOrUndefined(char byte) {
    return classOf(byte) & (kControl | kUndefined);
}

char32_t cp1252ToUnicode(unsigned char byte);

// The byte for a character, or false when the character has no
// Windows-1252 form (it is then refused, never replaced).
bool unicodeToCp1252(char32_t character, char& byte);

} // namespace zub
