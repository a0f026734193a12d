// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zub {

namespace {

// Reads the text cells of a statistics table as whole numbers: counts, innings as outs, ERA as
// hundredths, and years. Spaces around a cell are ignored. The three FieldRead readers tell an
// empty cell (Blank) from one that does not fit the expected form (Bad), and write their output
// argument only when they return Value, so a caller's earlier value survives the other two.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Empty text is not digits, so callers that allow a missing part test for emptiness first.
bool isDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Digits to a value; more digits than a long holds are Bad like any text.
bool digitsValue(std::string_view text, long& value) {
    // Checked first because from_chars would accept a leading minus: "-5" must be refused.
    if (!isDigits(text))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// " 12 " gives 12 and "007" gives 7; "1,204" and "3.0" are Bad.
FieldRead readCount(std::string_view field, long& value) {
    field = trimmed(field);
    if (field.empty())
        return FieldRead::Blank;
    return digitsValue(field, value) ? FieldRead::Value : FieldRead::Bad;
}

// The digit after the point counts outs, not tenths: "6.2" is 6 * 3 + 2 = 20 outs and "6" is 18.
// "6.3", "6." and ".1" are Bad.
FieldRead readInningsAsOuts(std::string_view field, long& outs) {
    field = trimmed(field);
    if (field.empty())
        return FieldRead::Blank;
    const std::size_t point = field.find('.');
    long whole = 0;
    long partOuts = 0;
    std::string_view head = field.substr(0, point);
    if (!head.empty() && !digitsValue(head, whole))
        return FieldRead::Bad;
    if (point != std::string_view::npos) {
        const std::string_view tail = field.substr(point + 1);
        if (tail.size() != 1 || tail[0] < '0' || tail[0] > '2' || head.empty())
            return FieldRead::Bad;
        partOuts = tail[0] - '0';
    }
    // The outs must fit a long, which is 32 bits on Windows: more innings
    // than that are no season's anyway.
    if (whole > (std::numeric_limits<std::int32_t>::max() - 2) / 3)
        return FieldRead::Bad;
    // The greatest whole part let through, 715827881, gives at most 2147483645 with two outs,
    // still within 32 bits.
    outs = whole * 3 + partOuts;
    return FieldRead::Value;
}

FieldRead readEraHundredths(std::string_view field, long& hundredths) {
    field = trimmed(field);
    if (field.empty() || field == "inf" || field == "Infinity" || field == "-")
        return FieldRead::Blank;
    const std::size_t point = field.find('.');
    const std::string_view head = field.substr(0, point);
    const std::string_view tail =
        point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
    // Testing both sides for digits keeps out signs and exponents, such as "-1.5" or "1e3", which
    // from_chars would take. One side may be empty: "4." and ".50" pass, "." does not.
    if ((!head.empty() && !isDigits(head)) || (!tail.empty() && !isDigits(tail)) ||
        (head.empty() && tail.empty()) || head.size() > 9)
        return FieldRead::Bad;
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return FieldRead::Bad;
    // Rounded, not cut: 0.29 * 100.0 falls just under 29 in a double and would be cut to 28.
    // "3.456" gives 346.
    hundredths = std::lround(value * 100.0);
    return FieldRead::Value;
}

std::optional<int> readYear(std::string_view field) {
    long value = 0;
    // The range is tested while the value is still a long, so the cast below cannot lose anything.
    // Zero and two-digit years pass as they stand.
    if (readCount(field, value) != FieldRead::Value || value > 9999)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace zub
