// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The one line the program leaves on stderr when it cannot open a display,
// made from what Qt and the display libraries said while they tried.

#include <string>

namespace zub {

// `said` is everything written to stderr during the attempt, one message a
// line. Each message Qt gives for a display it could not reach becomes a
// short reason ("no X display (DISPLAY is not set)"); a missing Wayland
// plugin names the package that brings it; other messages are kept as they
// are, and the reasons follow the program's name in one line.
std::string displayFailureLine(const std::string& said);

} // namespace zub
