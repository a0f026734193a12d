// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SlotNumber.h"

#include "Chars.h"
#include "IntConv.h"
#include "TeamFormat.h"

namespace zub {

static_assert(kSlotColumns.width() == 2, "a slot number is read as two characters");

int slotNumberOf(std::string_view line) {
    const char second = charAt(line, kSlotColumns.last);
    const char first = charAt(line, kSlotColumns.first);
    const char text[] = {first, second};
    return strToInt(std::string_view(text, 2));
}

} // namespace zub
