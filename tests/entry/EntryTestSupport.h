// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Sample lines shaped like a real team file, the field texts they hold, and a
// way to see which error text (if any) a command ended with.

#include "ErrorOf.h"
#include "Errors.h"

#include <map>
#include <string>

namespace zub::test {

// 98 characters; the three later Gam-P columns are blank.
inline const std::string kBatter = "01     6 Trammell, D       412 135  27   4  40  54  28  36 S  "
                                   "21 17  1  64 135-7                  ";
// The same player with all four Gam-P values.
inline const std::string kBatter4 = "01     6 Trammell, D       412 135  27   4  40  54  28  36 S  "
                                    "21 17  1  64 135-7  12-C   3-P  40-R";
// 81 characters; ST at 76-78, HC at 81.
inline const std::string kPitcher =
    "10     1 Raines, H          97  92  16   5  25  61 145 338 L  18 16 13  23  22  2";

using FieldTexts = std::map<int, std::string>;

// kBatter4 read under a batter type.
inline const FieldTexts kBatterValues{{1, " 6"},     {2, "Trammell, D       "},
                                      {3, "412"},    {4, "135"},
                                      {5, " 27"},    {6, "  4"},
                                      {7, " 40"},    {8, " 54"},
                                      {9, " 28"},    {10, " 36"},
                                      {11, "S"},     {12, " 21"},
                                      {13, " 17"},   {14, "  1"},
                                      {15, " 64"},   {16, "135-7"},
                                      {17, " 12-C"}, {18, "  3-P"},
                                      {19, " 40-R"}};

// kPitcher read under "Pitcher".
inline const FieldTexts kPitcherValues{{1, " 1"},   {2, "Raines, H         "},
                                       {3, " 97"},  {4, " 92"},
                                       {5, " 16"},  {6, "  5"},
                                       {7, " 25"},  {8, " 61"},
                                       {9, "145"},  {10, "338"},
                                       {11, "L"},   {12, " 18"},
                                       {13, " 16"}, {14, " 13"},
                                       {15, " 23"}, {26, " 22"},
                                       {24, "2"}};

// The texts of `numbers` from `values`.
inline FieldTexts pick(const FieldTexts& values, std::initializer_list<int> numbers) {
    FieldTexts out;
    for (int n : numbers)
        out[n] = values.at(n);
    return out;
}

inline FieldTexts merged(FieldTexts base, const FieldTexts& more) {
    for (const auto& [n, text] : more)
        base[n] = text;
    return base;
}

} // namespace zub::test
