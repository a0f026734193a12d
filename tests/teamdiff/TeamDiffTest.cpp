// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamDiff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zub {
namespace {

std::string sample() {
    std::ifstream in(std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> diffOf(const std::string& a, const std::string& b) {
    std::vector<std::string> lines;
    diffTeams({"a.dat", a, 1}, {"b.dat", b, 1},
              [&](const DiffFinding& f) { lines.push_back(formatDiffFinding("b.dat", f)); });
    return lines;
}

TEST(TeamDiff, Smoke) {
    std::string b = sample();
    b.replace(b.find("Trammell, D       412"), 21, "Trammell, D       413");
    for (const auto& l : diffOf(sample(), b))
        std::cout << l << "\n";
}

} // namespace
} // namespace zub
