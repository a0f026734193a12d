// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Roster bytes to screen characters and back, one character per byte.

#include <QString>
#include <string>
#include <string_view>

namespace zub {

QString fromCp1252(std::string_view bytes);
// False (and `bytes` untouched) when a character has no Windows-1252 form.
bool toCp1252(const QString& text, std::string& bytes);

} // namespace zub
