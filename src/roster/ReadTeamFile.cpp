// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReadTeamFile.h"

#include "TeamFileRead.h"

#include <system_error>
#include <thread>

namespace zub {

LineStore readTeamFile(const std::string& fileName) {
    // A large file is copied by two threads; a small one is read before a
    // thread would have started.
    constexpr std::size_t kHelpedFrom = 8 << 20;
    TeamFileRead read(fileName);
    read.open();
    // Declared after the read, so it is joined before the read goes.
    std::jthread helper;
    if (read.size() >= kHelpedFrom) {
        try {
            helper = std::jthread([&read] { read.help(); });
        } catch (const std::system_error&) {
            // No thread to be had: one reads it all.
        }
    }
    return read.run();
}

} // namespace zub
