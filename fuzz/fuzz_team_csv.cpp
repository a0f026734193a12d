// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team table both ways. The input's first byte chooses: a team text cut
// into lines, which export and import must give back line for line; or any
// bytes as a team table, which import either refuses with a CsvError or
// turns into lines whose export imports back the same.
#include "FuzzCheck.h"
#include "TeamCsv.h"
#include "TeamTextSplitter.h"

#include <cstdint>
#include <string>

namespace {

std::string exported(const zub::LineStore& lines) {
    zub::StringSink sink;
    zub::exportTeamCsv(lines, sink);
    return sink.text;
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
    } else {
        try {
            lines = zub::importTeamCsv(text, "fuzz.csv");
        } catch (const zub::CsvError&) {
            return 0;
        }
    }
    FUZZ_CHECK(zub::importTeamCsv(exported(lines), "again.csv") == lines);
    return 0;
}
