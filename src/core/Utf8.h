// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 as the tables carry it: checking a text, and turning it into
// Windows-1252 bytes and back.

#include <cstddef>
#include <string>
#include <string_view>

namespace zub {

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). With `mayBeCut`, a sequence cut short by the end of the
// text is taken as valid: the text goes on elsewhere.
bool isValidUtf8(std::string_view text, bool mayBeCut = false);

// The length of the UTF-8 sequence at `text[at]`, its character in
// `character`; 0 for an invalid one (an overlong form, a surrogate, a value
// past U+10FFFF, a stray byte), -1 when the text ends inside a sequence that
// is valid so far. The one decoder of UTF-8: everything below reads by it.
int utf8SequenceAt(std::string_view text, std::size_t at, char32_t& character);

// Whether every byte of `text` is ASCII.
bool isAscii(std::string_view text);

// Appends the UTF-8 form of a character up to U+10FFFF; a lone surrogate
// comes out in the three-byte form that isValidUtf8 refuses.
void appendUtf8(std::string& out, char32_t character);

// Appends the UTF-8 form of each Windows-1252 byte.
void appendCp1252AsUtf8(std::string& out, std::string_view bytes);
// The same as a new text, for messages that quote roster bytes.
std::string cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a valid UTF-8 text; false, with `out` as far as
// it got, at the first character that has no Windows-1252 form.
bool utf8ToCp1252(std::string_view text, std::string& out);

} // namespace zub
