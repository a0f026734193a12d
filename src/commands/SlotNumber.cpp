// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SlotNumber.h"

#include "Chars.h"
#include "IntConv.h"

namespace zub {

int slotNumberOf(const std::string& line) {
    const char second = charAt(line, 2);
    const char first = charAt(line, 1);
    return strToInt(std::string{first, second});
}

} // namespace zub
