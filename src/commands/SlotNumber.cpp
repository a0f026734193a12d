// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SlotNumber.h"

#include "Chars.h"
#include "IntConv.h"

namespace zub {

int slotNumberOf(std::string_view line) {
    const char second = charAt(line, 2);
    const char first = charAt(line, 1);
    const char text[] = {first, second};
    return strToInt(std::string_view(text, 2));
}

} // namespace zub
