// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The team header: League, Division, Year and Team Code, kept in line 0 in
// the columns of the team format (kTeamHeaderFields), and shown in
// MaskEdit20 to MaskEdit23.

#include "LineList.h"
#include "TeamFormat.h"
#include "TextField.h"

#include <cstddef>

namespace zub {

// Line 0's characters up to here hold the team header (the Team Code ends it).
inline constexpr std::size_t kTeamHeaderEnd = kTeamHeaderFields[kTeamCodeField].columns.last;

// Line 0 to the four fields. Each field is set only once all its characters
// have been read, so a short line 0 (ERangeError) leaves the earlier fields
// set and the rest as they were; an empty roster throws EListError(0).
void decodeTeamHeader(const LineList& roster, TextField& league, TextField& division,
                      TextField& year, TextField& teamCode);

// Button8Click: the four fields back into line 0, in place. Line 0 is
// replaced only at the end, so a line shorter than kTeamHeaderEnd characters
// (ERangeError) or an empty roster (EListError(0)) changes nothing.
void writeTeamHeader(LineList& roster, const TextField& league, const TextField& division,
                     const TextField& year, const TextField& teamCode);

} // namespace zub
