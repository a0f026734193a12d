// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Roster lines are bytes. They are shown as Windows-1252 characters, and each
// byte has exactly one character, so a text typed or shown comes back as the
// same bytes. The five bytes that Windows-1252 leaves undefined show as the
// control characters of the same number, as Windows itself does.

#include <string>

namespace zub {

char32_t cp1252ToUnicode(unsigned char byte);

// The byte for a character, or false when the character has no
// Windows-1252 form (it is then refused, never replaced).
bool unicodeToCp1252(char32_t character, char& byte);

// Appends the UTF-8 form of a character of the Basic Multilingual Plane
// (every Windows-1252 character is one).
void appendUtf8(std::string& out, char32_t character);

// For messages that quote roster bytes.
std::string cp1252ToUtf8(const std::string& bytes);

} // namespace zub
