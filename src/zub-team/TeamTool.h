// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The command line of zub-team: parsed by CLI11, so --help and the usage
// errors read alike for every command, then handed to one command.

#include <iosfwd>
#include <string>
#include <vector>

namespace zub {

// What a run ends with, as the GNU tools do.
enum ExitStatus : int {
    kExitDone = 0,
    kExitFinding = 1, // a finding of check, or a command that failed
    kExitUsage = 2,
    kExitTrouble = 2, // diff: a file that cannot be read, as diff says it
};

// Runs zub-team on its arguments (without the program's name): answers go to
// `out`, messages, one line each, to `err`. Catches every error: the status
// says how it went.
int runTeamTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace zub
