// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsNumbers.h"

#include "AsciiText.h"
#include "Cp1252.h"
#include "TeamFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zub {

namespace {

bool isDigits(std::string_view text) {
    if (text.empty())
        return false;
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Digits to a value. No season's count has ten digits: more are Bad like any
// text, which keeps every sum of a table's rows far inside 64 bits.
constexpr std::size_t kMostDigits = 9;
bool digitsValue(std::string_view text, std::int64_t& value) {
    if (!isDigits(text))
        return false;
    // Leading zeros do not count towards the limit: "0000000012" has two digits that matter. For
    // all zeros the search returns npos, and the min keeps one zero as the digit.
    const std::size_t zeros = std::min(text.find_first_not_of('0'), text.size() - 1);
    if (text.size() - zeros > kMostDigits)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// value is written only when the result is Value; on Blank or Bad the caller's number stays as it
// was.
FieldRead readCount(std::string_view field, std::int64_t& value) {
    field = trimmed(field);
    if (field.empty())
        return FieldRead::Blank;
    return digitsValue(field, value) ? FieldRead::Value : FieldRead::Bad;
}

FieldRead readInningsAsOuts(std::string_view field, std::int64_t& outs) {
    field = trimmed(field);
    if (field.empty())
        return FieldRead::Blank;
    const std::size_t point = field.find('.');
    std::int64_t whole = 0;
    std::int64_t partOuts = 0;
    // Without a point, find gives npos and head is the whole field.
    std::string_view head = field.substr(0, point);
    if (!head.empty() && !digitsValue(head, whole))
        return FieldRead::Bad;
    if (point != std::string_view::npos) {
        const std::string_view tail = field.substr(point + 1);
        // Refuses "190." and "7.3", and also ".1": the whole innings must be written, if only as
        // 0.
        if (tail.size() != 1 || tail[0] < '0' || tail[0] > '2' || head.empty())
            return FieldRead::Bad;
        partOuts = tail[0] - '0';
    }
    // "190.1" gives 190 * 3 + 1 = 571. Nine digits at most in whole keep the product far inside 64
    // bits.
    outs = whole * 3 + partOuts;
    return FieldRead::Value;
}

FieldRead readEraHundredths(std::string_view field, std::int64_t& hundredths) {
    field = trimmed(field);
    if (field.empty() || field == "inf" || field == "Infinity" || field == "-")
        return FieldRead::Blank;
    const std::size_t point = field.find('.');
    const std::string_view head = field.substr(0, point);
    const std::string_view tail =
        point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
    // Checking both sides for digits keeps out signs, exponents and "nan", which from_chars would
    // accept for a double. One side may be empty, so ".50" and "4." pass. The length limit on head
    // keeps the scaled value within range for llround.
    if ((!head.empty() && !isDigits(head)) || (!tail.empty() && !isDigits(tail)) ||
        (head.empty() && tail.empty()) || head.size() > 9)
        return FieldRead::Bad;
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return FieldRead::Bad;
    // Halves round away from zero: "3.375" becomes 337.5 and then 338.
    hundredths = std::llround(value * 100.0);
    return FieldRead::Value;
}

std::optional<int> readYear(std::string_view field) {
    // The digits the header's Year column holds.
    constexpr int digits = kTeamHeaderFields[kYearField].columns.width();
    // For four digits least grows to 1000, so the values accepted below run from 1000 to 9999.
    std::int64_t least = 1;
    for (int k = 1; k < digits; ++k)
        least *= 10;
    std::int64_t value = 0;
    if (readCount(field, value) != FieldRead::Value || value < least || value >= least * 10)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace zub
