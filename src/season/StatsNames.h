// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Player names and hands as a roster line holds them: "Last, F" in
// Windows-1252 bytes, and one letter for the hand.

#include <optional>
#include <string>
#include <string_view>

namespace zub {

// "Miguel Cabrera" -> "Cabrera, M". The first word is the first name and
// the rest the last name ("Alex De Aza" -> "De Aza, A"); a closing Jr., Sr.,
// II, III or IV is dropped, as the roster has no room for it. A single word
// stays as it is. UTF-8 in, UTF-8 out.
std::string rosterNameFromFull(std::string_view fullName);

// nameLast and nameFirst -> "Last, F"; without a first name, "Last".
std::string rosterNameFromParts(std::string_view last, std::string_view first);

// A team's name as ZUB's files write it in the header: its nickname in
// capitals, "Chicago Cubs" -> "CUBS", "Boston Red Sox" -> "RED SOX"; the
// words after " of " ("... Angels of Anaheim") are not part of it. Letters,
// digits and spaces only. UTF-8 in, UTF-8 out.
std::string teamCodeFromName(std::string_view name);

// UTF-8 to Windows-1252 bytes cut to `width` bytes. Nothing when a character
// has no Windows-1252 form, is a control character or the text is not
// UTF-8: the name is refused, not
// changed.
std::optional<std::string> toRosterBytes(std::string_view utf8, std::size_t width);

// The databank's bats/throws letters: R and L stay, B (both) is written S as
// ZUB's own files write switch hitters; blank stays blank. Nothing for any
// other text.
std::optional<char> rosterHand(std::string_view letter);

} // namespace zub
