// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CommandLineAnswer.h"

#include <string_view>

namespace zub {

namespace {

// "PROGRAM" stands for the program's file name.
constexpr std::string_view kUsage = R"(Usage: PROGRAM [TEAM-FILE]
       PROGRAM --help | --version

Opens the ZUB Player Editor window on TEAM-FILE, a team file of the ZUB
baseball game, or on the blank roster when no file is named. The window
needs a graphical display.

Every argument is part of the file name: the arguments are joined with
single spaces, so a name with spaces may be given without quotes. Only
--help or --version given alone is answered here; a file of that name is
opened as ./--help or ./--version.

Load and Save also take spreadsheets (.csv): Save writes the team as one,
Load reads it back, or builds the roster from statistics tables, asking
which season and team when a table holds several. A TEAM-FILE ending in
.csv is read the same way, a table of one team only. zub-team does the
same, and more, for many files from a command line.

In the window, Ctrl+Z takes back the last change and Ctrl+Shift+Z or
Ctrl+Y puts it again.

The manual: )" ZUB_MANUAL "\n";

// Works on a fresh copy of kUsage, since the placeholder occurs more than once and the constant
// itself cannot be changed.
std::string usage() {
    constexpr std::string_view placeholder = "PROGRAM";
    std::string text(kUsage);
    // Each search resumes where the name was just put in, not behind it, so the loop ends only if
    // ZUB_PROGRAM_NAME does not itself contain PROGRAM.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), ZUB_PROGRAM_NAME);
    return text;
}

} // namespace

std::optional<std::string> commandLineAnswer(const std::vector<std::string>& arguments) {
    // No argument at all gives no answer, and neither do two or more: --help me is the file name
    // "--help me", as all arguments are joined.
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == "--help")
        return usage();
    if (arguments[0] == "--version")
        return std::string(ZUB_PROGRAM_NAME) + " " + ZUB_VERSION + "\n";
    // The comparisons above are exact, so ./--help or --Help arrives here and counts as a file
    // name.
    return std::nullopt;
}

} // namespace zub
