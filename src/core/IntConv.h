// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The integer conversion used for slot numbers.

#include <string_view>

namespace zub {

// Leading spaces, an optional sign, then digits to the end of the text; a
// "$", "x" or "0x" prefix (either case) reads hexadecimal. Anything else, a
// value outside a 32-bit integer included, throws EConvertError quoting the
// text exactly.
int strToInt(std::string_view text);

} // namespace zub
