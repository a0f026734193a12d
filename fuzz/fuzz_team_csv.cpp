// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team table both ways. The input's first byte chooses: a team text
// (NULs and all) cut into lines, which export and import must give back
// line for line, cut the same in two pieces as zub-team's export reads a
// file; or any bytes as a team table, which import either refuses with a
// CsvError or turns into lines whose export imports back the same. A table
// of no rows is refused, never a team of no lines.
#include "FuzzCheck.h"
#include "TeamCsv.h"
#include "TeamLineCutter.h"
#include "TeamTextSplitter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string exported(const zub::LineStore& lines) {
    zub::StringSink sink;
    zub::exportTeamCsv(lines, sink);
    return sink.text;
}

// The lines the streamed cut gives, the text fed in two pieces.
std::vector<std::string> cutInTwo(const std::string& text, std::size_t at) {
    std::vector<std::string> lines;
    zub::TeamLineCutter cutter;
    const auto onLine = [&](const zub::CutLine& line) {
        FUZZ_CHECK(line.text.size() == std::min(line.length, zub::kMaxLineLength + 1));
        lines.emplace_back(line.text);
    };
    cutter.feed(std::string_view(text).substr(0, at), onLine);
    cutter.feed(std::string_view(text).substr(at), onLine); // after a NUL, only counted
    cutter.finish(onLine);
    const std::size_t nul = text.find('\0');
    FUZZ_CHECK(cutter.endedAtNul() == (nul != std::string::npos));
    if (cutter.endedAtNul())
        FUZZ_CHECK(cutter.afterNul().offset == nul && cutter.afterNul().bytes == text.size() - nul);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    zub::LineStore lines;
    if (data[0] % 2 == 0) {
        try {
            lines = zub::splitTeamText(text, "fuzz.dat");
        } catch (const zub::Error&) {
            return 0; // a line too long for the roster: no roster to export
        }
        FUZZ_CHECK(cutInTwo(text, (text.size() / 2 + data[0]) % (text.size() + 1)) ==
                   lines.lines());
    } else {
        try {
            lines = zub::importTeamCsv(text, "fuzz.csv");
        } catch (const zub::CsvError&) {
            return 0;
        }
        FUZZ_CHECK(lines.size() > 0);
    }
    if (lines.size() == 0) {
        bool refused = false;
        try {
            zub::importTeamCsv(exported(lines), "again.csv");
        } catch (const zub::CsvError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return 0;
    }
    FUZZ_CHECK(zub::importTeamCsv(exported(lines), "again.csv") == lines);
    return 0;
}
