// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Two team files compared: the input's first two bytes say where the first
// file ends, the rest is the second. The comparison never fails, finds
// nothing exactly when the two are the same bytes, names only lines the
// second file has, and its messages are UTF-8 without a raw control byte.
// The second compared with itself and a NUL after it gives the end of the
// file alone: every line alike is matched with its twin, in order.

#include "FuzzCheck.h"
#include "ModelLines.h"
#include "TeamDiff.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<zub::DiffFinding> diffOf(std::string_view a, std::string_view b) {
    std::vector<zub::DiffFinding> findings;
    const std::size_t count =
        zub::diffTeams({"a.dat", a, 1}, {"b.dat", b, 1},
                       [&](const zub::DiffFinding& finding) { findings.push_back(finding); });
    FUZZ_CHECK(count == findings.size());
    return findings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min<std::size_t>(rest.size(), data[0] | (data[1] << 8));
    const std::string_view a = rest.substr(0, split);
    const std::string_view b = rest.substr(split);

    const std::vector<zub::DiffFinding> findings = diffOf(a, b);
    FUZZ_CHECK(findings.empty() == (a == b));
    const std::size_t lines = std::max<std::size_t>(modelLines(b).size(), 1);
    std::size_t last = 0;
    for (const zub::DiffFinding& f : findings) {
        FUZZ_CHECK(f.line >= 1 && f.line <= lines);
        FUZZ_CHECK(f.line >= last);
        last = f.line;
        FUZZ_CHECK(zub::isValidUtf8(f.text));
        FUZZ_CHECK(std::none_of(f.text.begin(), f.text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }));
    }

    const std::string text(b.substr(0, b.find('\0')));
    const std::vector<zub::DiffFinding> alike = diffOf(text, text + std::string(1, '\0'));
    FUZZ_CHECK(alike.size() == 1 && alike.front().text.starts_with("end of file: "));
    return 0;
}
