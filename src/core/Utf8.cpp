// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "Utf8.h"

#include "Cp1252.h"

#include <cstdint>
#include <cstring>

namespace zub {

namespace {

// Where the run of ASCII bytes from `at` ends: such bytes are the same
// character in UTF-8 and in Windows-1252, so a run is taken whole.
// Eight bytes at a time: a table is mostly ASCII.
std::size_t asciiEnd(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    // The bound admits only whole words inside the text. With 19 bytes from 0, words load at 0 and
    // 8; a third would end at 24, so the last three bytes are left to the loop below.
    for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
        // Copied rather than read through a cast pointer, because `at` may stand at any alignment.
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & kHighBits)
            break;
    }
    // Finishes the short tail, or finds the exact byte in the word that stopped the loop above,
    // which makes the machine's byte order irrelevant.
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

} // namespace

// `at` must be less than text.size(), since the lead byte is read unchecked. Use `character` only
// when the result is positive: otherwise it may be untouched or half built.
int utf8SequenceAt(std::string_view text, std::size_t at, char32_t& character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    int length;
    // The second byte's range, which rules out overlong forms, surrogates
    // and values past U+10FFFF (so a cut text is judged as far as it goes).
    unsigned char low = 0x80, high = 0xBF;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong forms, so
    // all of these fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        // E0 80 to E0 9F would encode values below U+0800, and ED A0 onwards the surrogates from
        // U+D800.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        // F0 80 to F0 8F would stay below U+10000; F4 90 would already be U+110000.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        // Reached only when the bytes so far passed: E2 82 at the end gives -1, but E0 80 gives 0.
        if (at + i >= text.size())
            return -1;
        const unsigned char next = byte(at + i);
        if (i == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80)
            return 0;
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        character = (character << 6) | (next & 0x3F);
    }
    return length;
}

bool isAscii(std::string_view text) {
    return asciiEnd(text, 0) == text.size();
}

bool isValidUtf8(std::string_view text, bool mayBeCut) {
    std::size_t at = 0;
    while ((at = asciiEnd(text, at)) < text.size()) {
        char32_t character;
        const int length = utf8SequenceAt(text, at, character);
        if (length == -1)
            return mayBeCut;
        if (length == 0)
            return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    appendCp1252AsUtf8(out, bytes);
    return out;
}

void appendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    const std::size_t ascii = asciiEnd(bytes, 0);
    out.append(bytes.substr(0, ascii));
    for (const char b : bytes.substr(ascii))
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(b)));
}

bool utf8ToCp1252(std::string_view text, std::string& out) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = asciiEnd(text, at);
        out.append(text.substr(at, end - at));
        if ((at = end) == text.size())
            break;
        char32_t character;
        const int length = utf8SequenceAt(text, at, character);
        char byte;
        // The length is tested first, so an unfinished `character` is never looked up; a cut
        // sequence fails here too.
        if (length <= 0 || !unicodeToCp1252(character, byte))
            return false;
        out += byte;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace zub
