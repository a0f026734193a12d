// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Roster bytes in messages: as UTF-8 from Windows-1252, so "Pe\xF1a" shows
// as "Peña", with every byte that would not print as itself escaped, so a
// message never carries a raw control byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace zub {

// Control characters, DEL and the five bytes Windows-1252 leaves undefined
// as "\xHH", a backslash as "\\", a double quote as "\""; the rest as
// their characters.
std::string shownBytes(std::string_view bytes);

// The same between double quotes; past `most` bytes cut, with "..." after
// the quotes.
std::string quotedBytes(std::string_view bytes, std::size_t most = std::string_view::npos);

// Without the spaces around it.
std::string_view trimmed(std::string_view bytes);

} // namespace zub
