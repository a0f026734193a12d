// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerFields.h"

#include <string>

namespace zub {

void clearPlayerFields(EntryFields& fields) {
    for (int number : kPlayerFieldNumbers)
        fields[number].setFieldText(std::string());
}

} // namespace zub
