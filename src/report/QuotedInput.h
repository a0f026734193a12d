// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Input in a message. A message goes to a terminal and into a box, so what
// the input holds must not act there: a control character (an escape
// sequence, a bell, a carriage return that overwrites the line), a byte
// that is no character, or a control character of Windows-1252's undefined
// bytes. Such input is shown as its bytes' numbers instead:
//
//     'Ruth, B'          the text, when every character prints
//     byte 0x1B 0x5D     the bytes, when one does not
//
// A table's field may be of any length: it is cut after 40 characters (or
// bytes) with "...", so a message stays one readable line. The check quotes
// pieces of a team file's line whole, as it always has.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zub {

// What the bytes are: a team file's (each byte a Windows-1252 character),
// or a table's field as the CSV reader gives it.
enum class InputText : std::uint8_t { Windows1252, Utf8 };

inline constexpr std::size_t kMostShown = 40;
inline constexpr std::size_t kWholeInput = std::numeric_limits<std::size_t>::max();

// Input as a message quotes it, in quotes or as bytes, at most `mostShown`
// characters or bytes of it; UTF-8.
std::string quotedInput(std::string_view bytes, InputText text = InputText::Utf8,
                        std::size_t mostShown = kMostShown);

// Input a message names without quotes (a column's header, a player's ID):
// itself when every character prints, else its bytes as quotedInput gives
// them; cut as quotedInput cuts.
std::string bareInput(std::string_view utf8);

} // namespace zub
