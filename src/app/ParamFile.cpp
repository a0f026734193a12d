// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ParamFile.h"

namespace zub {

std::string joinParamFile(const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) {
        if (argument.empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    return joined;
}

} // namespace zub
