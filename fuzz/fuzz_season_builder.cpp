// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The season build under any tables: headers drawn from the names it knows
// (batting, pitching, people, fielding, appearances, teams) and from any
// bytes, rows of any fields, any choice of year and team. It never crashes,
// every line of every team it builds has its layout's length (98
// characters for a batter, 81 for a pitcher), a batter's Gam-P columns
// are blank or a count and a code, and a build that keeps only the teams,
// for a list to choose from, lists the same teams.
//
// The input: options, then tables, each a header and rows of fields.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SeasonBuilder.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kNames[] = {
    "playerID", "yearID", "teamID",    "lgID",     "divID", "Name",   "Season", "Team", "G",
    "AB",       "H",      "2B",        "3B",       "HR",    "BB",     "SO",     "RBI",  "SB",
    "CS",       "W",      "L",         "SV",       "GS",    "IPouts", "IP",     "ER",   "ERA",
    "bats",     "throws", "nameFirst", "nameLast", "stint", "POS",    "E",      "PO",   "A",
    "franchID", "name",   "G_p",       "G_c",      "G_1b",  "G_2b",   "G_3b",   "G_ss", "G_lf",
    "G_cf",     "G_rf",   "G_of",      "G_dh"};

std::string headerName(FuzzInput& input) {
    const int pick = input.below(static_cast<int>(std::size(kNames)) + 8);
    if (pick < static_cast<int>(std::size(kNames)))
        return kNames[pick];
    return input.text(8);
}

// Small values mostly, so that rows meet on the same players and teams.
std::string field(FuzzInput& input) {
    switch (input.below(5)) {
    case 0:
        return std::to_string(input.below(12));
    case 4: {
        static const char* const kFieldWords[] = {"P",  "C",  "1B", "2B", "SS",
                                                  "OF", "LF", "AL", "NL", "E"};
        return kFieldWords[input.below(static_cast<int>(std::size(kFieldWords)))];
    }
    case 1:
        return std::to_string(input.byte() * 7);
    case 2:
        return std::string(1, static_cast<char>('a' + input.below(3)));
    default:
        return input.text(12);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    zub::BuildOptions options;
    if (input.byte() & 1)
        options.year = input.below(3);
    if (input.byte() & 1)
        options.team = std::string(1, static_cast<char>('a' + input.below(3)));
    options.verbose = input.byte() & 1;

    zub::SeasonBuilder builder(options);
    zub::BuildOptions listOptions = options;
    listOptions.teamsOnly = true;
    zub::SeasonBuilder list(listOptions);
    const int tables = 1 + input.below(3);
    for (int t = 0; t < tables && !input.done(); ++t) {
        std::vector<std::string> header(static_cast<std::size_t>(1 + input.below(10)));
        for (std::string& name : header)
            name = headerName(input);
        try {
            builder.beginTable("t" + std::to_string(t), header);
        } catch (const std::invalid_argument&) {
            continue;
        }
        list.beginTable("t" + std::to_string(t), header);
        const int rows = input.below(40);
        std::vector<std::string> fields;
        for (int r = 0; r < rows && !input.done(); ++r) {
            fields.resize(static_cast<std::size_t>(input.below(12)));
            for (std::string& f : fields)
                f = field(input);
            builder.addRow(fields, r + 2);
            list.addRow(fields, r + 2);
        }
        builder.endTable();
        list.endTable();
    }
    const std::vector<zub::TeamKey> teams = builder.teams();
    const std::vector<zub::TeamKey> listed = list.teams();
    FUZZ_CHECK(listed.size() == teams.size());
    for (std::size_t i = 0; i < teams.size() && i < listed.size(); ++i)
        FUZZ_CHECK(listed[i] == teams[i] && listed[i].league == teams[i].league &&
                   listed[i].division == teams[i].division && listed[i].name == teams[i].name);

    const auto check = [](const zub::BuiltTeam& team) {
        FUZZ_CHECK(team.lines.empty() || team.lines.size() == 37);
        FUZZ_CHECK(team.lines.empty() || team.ok());
        for (std::size_t i = 0; i < team.lines.size(); ++i) {
            const std::string& line = team.lines[i];
            if (line[0] == '*')
                continue;
            const bool pitcher = i >= 11 && i <= 24;
            FUZZ_CHECK(line.size() == (pitcher ? 81u : 98u));
            FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
            if (pitcher)
                continue;
            for (const std::size_t at : {75u, 81u, 87u, 93u}) {
                const std::string gamP = line.substr(at, 5);
                FUZZ_CHECK(gamP == "     " ||
                           (gamP[3] == '-' && gamP[2] >= '0' && gamP[2] <= '9' && gamP[4] != ' '));
            }
        }
    };
    for (const zub::TeamKey& key : builder.teams())
        check(builder.build(key));
    check(builder.buildOne());
    return 0;
}
