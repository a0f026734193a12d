// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "WriteTeamFile.h"

#include "SafeSave.h"

#include <algorithm>

namespace zub {

void writeTeamFile(const std::string& fileName, const LineStore& lines) {
    // A small roster goes out in one write; a large one a megabyte at a time.
    constexpr std::size_t kMostBuffered = 1024 * 1024;
    std::size_t total = 0;
    for (std::size_t i = 0; i < lines.size() && total < kMostBuffered; ++i)
        total += lines[i].size() + 2;
    saveFile(fileName, std::clamp<std::size_t>(total, 1, kMostBuffered), [&](ByteSink& sink) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            sink.write(lines[i]);
            sink.write("\r\n");
        }
    });
}

} // namespace zub
