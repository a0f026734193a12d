// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A player line's slot number, characters 1 and 2 read as an integer.

#include <string_view>

namespace zub {

// Character 2 is read before character 1, so a line shorter than two
// characters is a "Range check error"; text that is not a number (two spaces,
// "*B", "5 ") is "'%s' is not a valid integer value".
int slotNumberOf(std::string_view line);

} // namespace zub
