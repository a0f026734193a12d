// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The numbers of a statistics table's fields, read without allocating: counts,
// innings written with the outs after the point ("190.1"), and ERAs.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zub {

// What a field holds: nothing (blank), a value, or text a number column
// cannot take (a sign, letters, a fraction where a count belongs).
enum class FieldRead { Blank, Value, Bad };

// A count: digits only, spaces around allowed.
FieldRead readCount(std::string_view field, std::int64_t& value);

// Innings as outs: "190.1" is 571 outs; ".0", ".1" and ".2" are the only
// parts after the point a count of outs allows.
FieldRead readInningsAsOuts(std::string_view field, std::int64_t& outs);

// An ERA in hundredths, rounded: "3.38" is 338, "4.5" is 450. The databank
// writes "inf" for runs given up without an out: that reads as Blank, as no
// innings leave the ERA blank anyway.
FieldRead readEraHundredths(std::string_view field, std::int64_t& hundredths);

// A year as a team's header holds it: a count that fills the header's Year
// column (four digits, so 1000 to 9999), spaces around allowed. A shorter
// one would stand in the column with blanks, which ZUB does not read as a
// year; a longer one does not fit.
std::optional<int> readYear(std::string_view field);

} // namespace zub
