// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The integer conversion that reads slot numbers: what it accepts, what it
// refuses, and that a refusal quotes the text exactly.
#include "IntConv.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace zub {
namespace {

struct ConvCase {
    const char* name;
    std::string text;
    std::optional<int> value; // nullopt: refused
};

std::ostream& operator<<(std::ostream& os, const ConvCase& c) {
    return os << c.name;
}

class StrToInt : public ::testing::TestWithParam<ConvCase> {};

TEST_P(StrToInt, ConvertsOrQuotesTheText) {
    const ConvCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(strToInt(c.text), *c.value);
        return;
    }
    try {
        strToInt(c.text);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
    }
}

const ConvCase kCases[] = {
    // Slot numbers as the roster and the Switch Player fields hold them.
    {"TwoDigits", "12", 12},
    {"LeadingZero", "05", 5},
    {"LeadingSpace", " 5", 5},
    {"Zeroes", "00", 0},
    {"SeveralLeadingSpaces", "   42", 42},
    {"PlusSign", "+7", 7},
    {"MinusSign", "-7", -7},
    {"SpacesThenSign", "  -12", -12},
    {"DollarHex", "$1F", 31},
    {"DollarHexLowerCase", "$1f", 31},
    {"XHex", "x10", 16},
    {"CapitalXHex", "X10", 16},
    {"ZeroXHex", "0x1a", 26},
    {"ZeroCapitalXHex", "0XFF", 255},
    {"NegativeHex", "-$10", -16},
    {"LargestInt", "2147483647", 2147483647},
    {"SmallestInt", "-2147483648", -2147483647 - 1},
    {"LargestHex", "$7FFFFFFF", 2147483647},
    {"SmallestHex", "-$80000000", -2147483647 - 1},
    // Refused.
    {"Empty", "", std::nullopt},
    {"SpacesOnly", "  ", std::nullopt},
    {"TrailingSpace", "5 ", std::nullopt},
    {"SpaceBetweenDigits", "1 2", std::nullopt},
    {"BenchHeaderStart", "*B", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"SpaceAfterSign", "+ 7", std::nullopt},
    {"TwoSigns", "+-7", std::nullopt},
    {"TabIsNotSkipped", "\t7", std::nullopt},
    {"DollarOnly", "$", std::nullopt},
    {"ZeroXOnly", "0x", std::nullopt},
    {"HexDigitWithoutPrefix", "1F", std::nullopt},
    {"BadHexDigit", "$1G", std::nullopt},
    {"SignAfterDollar", "$-5", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"Overflow", "2147483648", std::nullopt},
    {"NegativeOverflow", "-2147483649", std::nullopt},
    {"HexOverflow", "$80000000", std::nullopt},
    {"LongHexOverflow", "0x100000000", std::nullopt},
    {"LongDecimalOverflow", "99999999999999999999", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrToInt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A roster byte above 127 is quoted as the character it shows (UTF-8).
TEST(StrToIntMessage, QuotesRosterBytesAsTheirCharacters) {
    try {
        strToInt("\xE9"
                 "1");
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'\xC3\xA9"
                               "1' is not a valid integer value");
    }
}

} // namespace
} // namespace zub
