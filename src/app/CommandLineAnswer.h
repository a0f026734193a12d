// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The two questions every command answers without doing its work: --help and
// --version, each given alone. Any other argument list names a team file.

#include <optional>
#include <string>
#include <vector>

namespace zub {

// What to print on standard output for the arguments after the program's own
// name, or nothing when they name a team file (a file called --help is given
// as ./--help).
std::optional<std::string> commandLineAnswer(const std::vector<std::string>& arguments);

} // namespace zub
