// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The bytes of a team file as the check sees them. What a byte is (a digit,
// a letter or digit, a control character, one Windows-1252 leaves undefined)
// is the text core's answer (Cp1252.h's classOf), the same the entry
// fields' masks give.

#include "Cp1252.h"
#include "TeamCheckFindings.h"

#include <string>
#include <string_view>

namespace zub {

// Tabs, other control characters and bytes Windows-1252 leaves undefined.
void checkBytes(std::string_view line, FindingSink& sink);

} // namespace zub
