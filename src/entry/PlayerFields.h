// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The 21 player fields in the order in which they are emptied together.

#include "EntryFields.h"
#include "EntryLayout.h"

#include <array>

namespace zub {

inline constexpr std::array<int, kPlayerFieldCount> kPlayerFieldNumbers{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 26};

// Sets MaskEdit1 to MaskEdit19, then MaskEdit24 and MaskEdit26, to the empty
// text. The team header fields are not touched.
void clearPlayerFields(EntryFields& fields);

} // namespace zub
