// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// RapidCheck generators for the property tests: bytes, roster lines of every
// kind the editor may meet (blank slots, section headers, short, empty and
// foreign lines) and whole rosters.

#include "BlankRoster.h"

#include <rapidcheck.h>

#include <string>
#include <vector>

namespace zub::test {

// Mostly what team files hold (spaces, digits, letters, "-", "*"), sometimes
// any other byte, 128-255 and control characters included. Never CR, LF or
// NUL: reading a team file ends a line there, so no roster line holds one.
inline rc::Gen<char> rosterByte() {
    return rc::gen::weightedOneOf<char>({
        {6, rc::gen::elementOf(std::string(" 0123456789"))},
        {2, rc::gen::elementOf(std::string("ABCDEFGHIJKLMNOPRSTZabcdez-*_,.'"))},
        {1, rc::gen::suchThat(rc::gen::arbitrary<char>(),
                              [](char c) { return c != '\r' && c != '\n' && c != '\0'; })},
    });
}

inline rc::Gen<std::string> bytesOfLength(int length) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(length), rosterByte());
}

inline rc::Gen<std::string> bytesUpTo(int maxLength) {
    return rc::gen::mapcat(rc::gen::inRange(0, maxLength + 1), bytesOfLength);
}

// One roster line of any kind; lengths cluster where the layouts change
// (2, 40-45, 74-81, 86, 92, 98).
inline rc::Gen<std::string> rosterLine() {
    const auto sized = [](int low, int high) {
        return rc::gen::mapcat(rc::gen::inRange(low, high + 1), bytesOfLength);
    };
    return rc::gen::weightedOneOf<std::string>({
        {4, rc::gen::mapcat(rc::gen::inRange(1, 35),
                            [](int slot) {
                                return rc::gen::element(blankBatterLine(slot),
                                                        blankPitcherLine(slot));
                            })},
        {2, rc::gen::element(firstHeaderLine("DEF"), firstHeaderLine("ERR"), pitcherHeaderLine(),
                             benchHeaderLine("DEF"), benchHeaderLine("ERR"))},
        {1, rc::gen::element(std::string(), std::string("*"), std::string("7"))},
        {2, rc::gen::map(bytesUpTo(100), [](std::string rest) { return "*" + rest; })},
        {2, rc::gen::map(bytesUpTo(100), [](std::string rest) { return "* B" + rest; })},
        {3, sized(0, 3)},
        {3, sized(38, 46)},
        {6, sized(72, 100)},
        {1, sized(100, 130)},
    });
}

// A roster: a few lines of any kind, or the blank roster with some lines
// replaced, dropped or added.
inline rc::Gen<std::vector<std::string>> anyRoster() {
    return rc::gen::oneOf(
        rc::gen::container<std::vector<std::string>>(rosterLine()), rc::gen::exec([] {
            LineList blank;
            buildBlankRoster(blank, *rc::gen::element(std::string("DEF"), std::string("ERR")));
            std::vector<std::string> lines = blank.lines();
            const int edits = *rc::gen::inRange(0, 5);
            for (int i = 0; i < edits && !lines.empty(); ++i) {
                const auto at =
                    static_cast<std::size_t>(*rc::gen::inRange<std::size_t>(0, lines.size()));
                switch (*rc::gen::inRange(0, 3)) {
                case 0:
                    lines[at] = *rosterLine();
                    break;
                case 1:
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    lines.push_back(*rosterLine());
                }
            }
            return lines;
        }));
}

} // namespace zub::test
