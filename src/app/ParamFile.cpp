// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ParamFile.h"

#include <utility>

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

std::unique_ptr<TeamFileReadAhead> readParamFileAhead(const std::vector<std::string>& arguments) {
    std::string file = joinParamFile(arguments);
    if (file.empty())
        return nullptr;
    return std::make_unique<TeamFileReadAhead>(std::move(file));
}

} // namespace zub
