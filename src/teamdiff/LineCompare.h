// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What differs between a line of one team file and its match in the other,
// said as one message: a player moved, each value by its caption, every
// byte the layout names no value for (between the values, past the
// layout's end), the line's length and its line end. Nothing of a line
// escapes it: two lines it finds nothing in hold the same bytes.

#include "TeamText.h"

#include <cstddef>
#include <string>

namespace zub {

// Where a pair stands, for its messages.
struct PairPlace {
    std::size_t lineA = 0; // the line numbers the messages show
    std::size_t lineB = 0;
    bool outOfOrder = false; // moved among the other lines
};

// "Sandberg, R: moved from slot 05 to 07, HR 19 → 20"; empty when nothing
// differs.
std::string lineChanges(const TeamText& a, std::size_t i, const TeamText& b, std::size_t j,
                        const PairPlace& place);

// Who or what a line is in messages: a player's name (his slot number when
// the name is blank; "unnumbered line" for one without a slot number),
// "team header", a section header's first word.
std::string subjectOf(const TeamText& text, std::size_t i);

// A line added or left that is neither a named player, a blank slot nor a
// header of the layout, shown as its bytes after a space; empty for the
// others.
std::string lineBytes(const TeamText& text, std::size_t i);

// How a line end is called: "CR LF", "CR", "LF", or "none".
std::string_view lineEndName(std::string_view end);

} // namespace zub
