// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ParamFile.h"

#include "TableLoad.h"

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
    // A spreadsheet is read as a table once the window is made.
    if (file.empty() || namesTable(file))
        return nullptr;
    return std::make_unique<TeamFileReadAhead>(std::move(file));
}

} // namespace zub
