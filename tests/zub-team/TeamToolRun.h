// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// zub-team run as its main runs it, what it says kept.

#include "TeamTool.h"

#include <sstream>
#include <string>
#include <vector>

namespace zub::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runTeamTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

} // namespace zub::test
