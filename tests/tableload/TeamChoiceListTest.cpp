// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The list of teams to choose from, newest season first, and the rule by
// which typed words narrow it.
#include "TeamChoiceList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub {
namespace {

// Covers order and wording together. Seasons run downwards, teams within a season keep the order
// they came in, and the team without a year moves from first to last. An absent part leaves no
// gap: CHN of 2011 has no division and ends at "NL", and the yearless team is just "Cubs".
TEST(TeamChoiceList, LinesNewestSeasonFirstEachPartWhereTheTablesGiveIt) {
    // As the builder gives them: by year, then team; a team without a year
    // first.
    const std::vector<TeamKey> keys = {
        {std::nullopt, "Cubs", "", "", ""}, {1984, "CHN", "NL", "E", "Chicago Cubs"},
        {1984, "SDN", "NL", "W", ""},       {2011, "CHA", "AL", "C", "Chicago White Sox"},
        {2011, "CHN", "NL", "", ""},        {2011, "XXX", "", "N", ""},
    };
    std::vector<std::string> texts;
    for (const TeamChoiceLine& line : teamChoiceLines(keys))
        texts.push_back(line.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"2011  CHA  Chicago White Sox  AL Central", "2011  CHN  NL",
                                        "2011  XXX  N", "1984  CHN  Chicago Cubs  NL East",
                                        "1984  SDN  NL West", "Cubs"}));
    // The key travels with its text through the reordering: the first line belongs to the fourth
    // key given.
    EXPECT_EQ(teamChoiceLines(keys).front().key.name, "Chicago White Sox");
}

// The filter is split at spaces and tabs, and each piece is sought anywhere in the line. With no
// pieces nothing can be missing, so an empty or blank filter keeps the line. "Chicago Cubs" passes
// as two words, while "ChicagoCubs" is one word that the line's space breaks up.
TEST(TeamChoiceList, EveryTypedWordMustBeInTheLineInAnyLetterCase) {
    const std::string line = "1984  CHN  Chicago Cubs  NL East";
    const struct {
        const char* name;
        const char* filter;
        bool kept;
    } cases[] = {
        {"Nothing", "", true},
        {"OnlySpaces", "   ", true},
        {"OneWordOtherCase", "chn", true},
        {"PartOfAWord", "hic", true},
        {"TwoWordsAnyOrder", "east 1984", true},
        {"SpacesAroundAndBetween", "  cubs \t nl  ", true},
        {"OneOfTwoMissing", "1984 AL", false},
        {"WordAbsent", "mets", false},
        {"TwoWordsOfTheName", "Chicago Cubs", true},
        {"WordsAcrossTheGapDoNotJoin", "ChicagoCubs", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesTeamFilter(line, c.filter), c.kept) << c.name;
}

TEST(TeamChoiceList, TheFilterKeepsTheMatchingLinesInOrder) {
    // The 2011 team is given last but is listed first, so the lines are 0: 2011 CHN Central, 1984
    // CHN East, 1984 NYN East.
    const std::vector<TeamChoiceLine> lines = teamChoiceLines(
        {{1984, "CHN", "NL", "E", ""}, {1984, "NYN", "NL", "E", ""}, {2011, "CHN", "NL", "C", ""}});
    // The results are positions in the listed lines, not in the keys as given: "chn" finds 0 and
    // 1, "east" finds 1 and 2.
    EXPECT_EQ(filterTeamChoice(lines, "chn"), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(filterTeamChoice(lines, "east"), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(filterTeamChoice(lines, "1985"), (std::vector<std::size_t>{}));
}

} // namespace
} // namespace zub
