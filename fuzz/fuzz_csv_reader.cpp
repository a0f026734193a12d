// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The CSV reader on arbitrary bytes: it gives rows or one CsvError, never
// anything else, and the same rows or the same message whether the text
// comes whole or in pieces of random sizes; the rows it gives, written by
// the writer, read back the same.
//
// An input is short, and the reader's cases past its first 64 KiB (its
// stretches, a field's encoding far into the text) are reached by setting
// the input, once or three times, after long rows of ASCII in its own
// encoding. Small limits, chosen by the input, are tried on the input alone
// (the rows around it would pass them).
#include "CsvReader.h"
#include "CsvWriter.h"
#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Outcome {
    Rows rows;
    std::vector<std::size_t> numbers;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

constexpr std::size_t kFar = 64 << 10;

// The rows turned away by their second field (one that begins with an odd
// digit): by the handler alone, or by the reader's scan before it.
enum class Turned { None, ByHandler, ByScan };

bool mayWant(std::string_view second) {
    return second.empty() || std::string_view("13579").find(second[0]) == std::string_view::npos;
}

// Pieces of 1 byte to 128 KiB, sizes spread evenly over their powers of 2;
// a seed of 0 gives the whole text at once.
Outcome readAll(const std::string& text, std::uint32_t seed, zub::CsvLimits limits,
                Turned turned = Turned::None) {
    Outcome out;
    zub::CsvReader* self = nullptr;
    zub::CsvReader reader(
        "fuzz.csv",
        [&](std::size_t number, zub::CsvRow fields) {
            FUZZ_CHECK(!fields.empty());
            FUZZ_CHECK(fields.size() <= limits.rowFields);
            if (number == 1 && turned == Turned::ByScan)
                self->skipRowsUnless(
                    {{1}, [](std::span<const std::string_view> f) { return mayWant(f[0]); }});
            if (number > 1 && turned != Turned::None && fields.size() > 1 && !mayWant(fields[1]))
                return;
            out.rows.emplace_back(fields.begin(), fields.end());
            out.numbers.push_back(number);
        },
        limits);
    self = &reader;
    std::minstd_rand random(seed);
    try {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t piece =
                seed == 0 ? text.size() : 1 + random() % (std::size_t{1} << random() % 18);
            reader.feed(std::string_view(text).substr(at, piece));
            at += piece;
        }
        reader.finish();
    } catch (const zub::CsvError& e) {
        out.error = e.what();
    }
    return out;
}

// Rows of ASCII appended to `out` up to `size`, in the encoding of `text`:
// after its byte-order mark, and in UTF-16 code units under a UTF-16 mark.
// Then `text` without its mark.
void appendAfter(std::string& out, std::size_t size, const std::string& text) {
    std::size_t mark = 0;
    int unit = 1;
    bool bigEndian = false;
    if (text.starts_with("\xEF\xBB\xBF")) {
        mark = 3;
    } else if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        mark = 2;
        unit = 2;
        bigEndian = text[0] == '\xFE';
    }
    if (out.empty())
        out = text.substr(0, mark);
    const std::string row = "\r\np," + std::string(1000, 'q') + "\r\n";
    while (out.size() < size) {
        for (const char c : row) {
            if (unit == 2 && bigEndian)
                out += '\0';
            out += c;
            if (unit == 2 && !bigEndian)
                out += '\0';
        }
    }
    out += std::string_view(text).substr(mark);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int layout = input.ConsumeIntegralInRange(0, 2);
    const std::size_t shift = input.ConsumeIntegralInRange<std::size_t>(0, 2000);
    const std::uint32_t seed = input.ConsumeIntegralInRange<std::uint32_t>(1, UINT32_MAX);
    const char separator = input.PickValueInArray({',', ';', '\t'});
    zub::CsvLimits limits;
    if (layout == 0 && input.ConsumeBool()) {
        limits.fieldBytes = input.ConsumeIntegralInRange<std::size_t>(0, 64);
        limits.rowFields = input.ConsumeIntegralInRange<std::size_t>(1, 16);
        limits.rowBytes = input.ConsumeIntegralInRange<std::size_t>(0, 256);
        limits.emptyRowRuns = input.ConsumeIntegralInRange<std::size_t>(0, 4);
    }
    std::string text = input.ConsumeRemainingBytesAsString();
    if (layout > 0) {
        std::string far = layout == 1 ? std::string() : text;
        appendAfter(far, kFar - shift, text);
        if (layout == 2)
            appendAfter(far, 4 * kFar + shift, text);
        text = std::move(far);
    }

    const Outcome whole = readAll(text, 0, limits);
    FUZZ_CHECK(readAll(text, seed, limits) == whole);
    // The scan skips only rows the handler turns away, and keeps the
    // numbers and messages of the rest.
    const Outcome handled = readAll(text, 0, limits, Turned::ByHandler);
    FUZZ_CHECK(readAll(text, 0, limits, Turned::ByScan) == handled);
    FUZZ_CHECK(readAll(text, seed, limits, Turned::ByScan) == handled);
    if (!whole.error.empty())
        return 0;

    // A first row of one field shows no separator, and the reader then
    // takes a comma. The rows read again without limits: a Windows-1252
    // field grows as UTF-8.
    const Rows& rows = whole.rows;
    zub::StringSink sink;
    zub::CsvWriter writer(sink, !rows.empty() && rows[0].size() > 1 ? separator : ',');
    for (const auto& row : rows)
        writer.writeRow(std::span<const std::string>(row));
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const Outcome again = readAll(sink.text, 0, {kNone, kNone, kNone, kNone});
    FUZZ_CHECK(again.error.empty());
    FUZZ_CHECK(again.rows == rows);
    return 0;
}
