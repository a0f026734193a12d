// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "EntryLayout.h"

#include <stdexcept>
#include <string>

namespace zub {

const FieldLayout& fieldLayout(int number) {
    for (const FieldLayout& row : kEntryLayout)
        if (row.number == number)
            return row;
    throw std::out_of_range("no entry field " + std::to_string(number));
}

} // namespace zub
