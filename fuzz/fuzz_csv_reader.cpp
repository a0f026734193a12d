// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The CSV reader on arbitrary bytes, fed in pieces the input chooses: it
// gives rows or one CsvError, never anything else; the rows it gives,
// written by the writer, read back the same.
#include "CsvReader.h"
#include "CsvWriter.h"
#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

bool readAll(const std::string& text, std::size_t piece, Rows& rows) {
    zub::CsvReader reader("fuzz.csv", [&](std::size_t, std::vector<std::string>& fields) {
        FUZZ_CHECK(!fields.empty());
        rows.push_back(fields);
    });
    try {
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.feed(std::string_view(text).substr(at, piece));
        reader.finish();
    } catch (const zub::CsvError&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t piece = input.ConsumeIntegralInRange<std::size_t>(1, 4096);
    const char separator = input.PickValueInArray({',', ';', '\t'});
    const std::string text = input.ConsumeRemainingBytesAsString();

    Rows rows;
    const bool read = readAll(text, piece, rows);
    Rows whole;
    FUZZ_CHECK(readAll(text, text.size() + 1, whole) == read);
    if (!read)
        return 0;
    FUZZ_CHECK(whole == rows);

    // A first row of one field shows no separator, and the reader then
    // takes a comma.
    zub::StringSink sink;
    zub::CsvWriter writer(sink, !rows.empty() && rows[0].size() > 1 ? separator : ',');
    for (const auto& row : rows)
        writer.writeRow(std::span<const std::string>(row));
    Rows again;
    FUZZ_CHECK(readAll(sink.text, sink.text.size() + 1, again));
    FUZZ_CHECK(again == rows);
    return 0;
}
