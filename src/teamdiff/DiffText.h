// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Roster bytes in messages, as every message quotes input (QuotedInput.h):
// as UTF-8 from Windows-1252, so "Pe\xF1a" shows as "Peña", and as their
// bytes' numbers when one would not print, so a message never carries a raw
// control byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace zub {

// In quotes ('Peña'), or as bytes (byte 0x09); past `most` bytes cut.
std::string quotedBytes(std::string_view bytes, std::size_t most);

// The same without the quotes, for a name or a value a message names.
std::string bareBytes(std::string_view bytes);

// Without the spaces around it.
std::string_view trimmed(std::string_view bytes);

} // namespace zub
