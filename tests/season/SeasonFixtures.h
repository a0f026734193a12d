// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Small statistics tables for the season build, and the built lines read
// back through the entry fields, by caption.

#include "EntryLayout.h"
#include "LineList.h"
#include "MaskedEntryFields.h"
#include "ReadPlayerLine.h"
#include "SeasonBuilder.h"
#include "TeamHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zub::test {

struct Table {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // row numbers start at 2, below the header
};

inline void feed(SeasonBuilder& builder, const Table& table) {
    builder.beginTable(table.name, table.header);
    long row = 1;
    for (const std::vector<std::string>& fields : table.rows)
        builder.addRow(fields, ++row);
    builder.endTable();
}

inline SeasonBuilder builderOf(const std::vector<Table>& tables, BuildOptions options = {}) {
    SeasonBuilder builder(std::move(options));
    for (const Table& t : tables)
        feed(builder, t);
    return builder;
}

// The player fields of a slot's line as the window would show them, by the
// caption of the line's layout ("AB", "INN", "Name"...).
inline std::map<std::string, std::string> readSlot(const BuiltTeam& team, int slot) {
    LineList roster(LineStore{team.lines});
    const std::string slotText = (slot < 10 ? "0" : "") + std::to_string(slot);
    for (int i = 0; i < roster.count(); ++i) {
        if (roster.get(i).substr(0, 2) != slotText)
            continue;
        const bool pitcher = slot >= 10 && slot <= 23;
        MaskedEntryFields f;
        EXPECT_TRUE(readPlayerLine(
            roster, i, pitcher ? PlayerType::Pitcher : PlayerType::BatterStarting, f.fields));
        std::map<std::string, std::string> out;
        for (const FieldLayout& row : kEntryLayout)
            if ((pitcher ? row.pitcher : row.batter).exists())
                out[std::string(pitcher ? row.pitcherCaption : row.batterCaption)] =
                    f.text(row.number);
        return out;
    }
    ADD_FAILURE() << "no slot " << slot;
    return {};
}

// The width of a player field by its caption, from the layout.
inline std::size_t widthOf(const std::string& caption, bool pitcher) {
    for (const FieldLayout& row : kEntryLayout)
        if ((pitcher ? row.pitcherCaption : row.batterCaption) == caption)
            return static_cast<std::size_t>(row.width);
    ADD_FAILURE() << "no field " << caption;
    return 0;
}

// What a numeric field of the layout shows for `value`: against its right
// edge, blanks before it.
inline std::string rightAligned(const std::string& caption, bool pitcher,
                                const std::string& value) {
    const std::size_t width = widthOf(caption, pitcher);
    EXPECT_LE(value.size(), width) << caption;
    return std::string(width - std::min(width, value.size()), ' ') + value;
}

// What a field of the layout shows when it holds nothing.
inline std::string blankField(const std::string& caption, bool pitcher) {
    return std::string(widthOf(caption, pitcher), ' ');
}

struct Header {
    std::string league, division, year, team;
};

inline Header readHeader(const BuiltTeam& team) {
    LineList roster(LineStore{team.lines});
    MaskedEntryFields f;
    decodeTeamHeader(roster, f.fields[20], f.fields[21], f.fields[22], f.fields[23]);
    return {f.text(20), f.text(21), f.text(22), f.text(23)};
}

inline bool hasFinding(const BuiltTeam& team, Severity severity, const std::string& file,
                       std::size_t row, const std::string& column, const std::string& words) {
    for (const Finding& f : team.findings)
        if (f.severity == severity && f.file == file && f.line == row && f.header == column &&
            f.message.find(words) != std::string::npos)
            return true;
    return false;
}

inline std::string allFindings(const BuiltTeam& team) {
    std::string out;
    for (const Finding& f : team.findings)
        out += formatFinding(f) + "\n";
    return out;
}

// Databank shapes.
inline const std::vector<std::string> kPitchingHeader{
    "playerID", "yearID", "stint", "teamID", "lgID", "W",  "L",   "G",  "GS",
    "CG",       "SHO",    "SV",    "IPouts", "H",    "ER", "HR",  "BB", "SO",
    "BAOpp",    "ERA",    "IBB",   "WP",     "HBP",  "BK", "BFP", "GF", "R"};
inline const std::vector<std::string> kBattingHeader{
    "playerID", "yearID", "stint", "teamID", "lgID", "G",  "AB",  "R",   "H",  "2B", "3B",
    "HR",       "RBI",    "SB",    "CS",     "BB",   "SO", "IBB", "HBP", "SH", "SF", "GIDP"};
inline const std::vector<std::string> kPeopleHeader{"playerID", "birthYear", "nameFirst",
                                                    "nameLast", "bats",      "throws"};

inline const std::vector<std::string> kFieldingHeader{
    "playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "GS", "InnOuts", "PO", "A", "E"};
inline const std::vector<std::string> kAppearancesHeader{
    "yearID",    "teamID", "lgID", "playerID", "G_all", "GS",   "G_batting",
    "G_defense", "G_p",    "G_c",  "G_1b",     "G_2b",  "G_3b", "G_ss",
    "G_lf",      "G_cf",   "G_rf", "G_of",     "G_dh",  "G_ph", "G_pr"};
inline const std::vector<std::string> kTeamsHeader{
    "yearID", "lgID", "teamID", "franchID", "divID", "Rank", "G", "W", "L", "AB", "IPouts", "name"};

// A fielding row: a stint at one position with its games and errors.
inline std::vector<std::string> fieldingRow(const std::string& id, const std::string& team,
                                            const std::string& pos, const std::string& games,
                                            const std::string& errors,
                                            const std::string& stint = "1") {
    return {id, "2011", stint, team, "AL", pos, games, games, "0", "10", "5", errors};
}

// An appearances row, games at P, C, 1B, 2B, 3B, SS, LF, CF, RF and DH.
inline std::vector<std::string> appearancesRow(const std::string& id, const std::string& team,
                                               std::vector<std::string> g) {
    const int of = std::stoi(g[6]) + std::stoi(g[7]) + std::stoi(g[8]);
    return {"2011", team, "AL", id,   "0",  "0",  "0",  "0",  g[0],
            g[1],   g[2], g[3], g[4], g[5], g[6], g[7], g[8], std::to_string(of),
            g[9],   "0",  "0"};
}

// A pitching row: W, L, G, GS, SV, IPouts, H, ER, HR, BB, SO, ERA.
inline std::vector<std::string> pitchingRow(const std::string& id, const std::string& year,
                                            const std::string& team, const std::string& league,
                                            std::vector<std::string> v, std::string stint = "1") {
    return {id,   year, stint, team,  league, v[0],  v[1], v[2], v[3], "0", "0", v[4], v[5], v[6],
            v[7], v[8], v[9],  v[10], "0.25", v[11], "",   "0",  "0",  "0", "0", "0",  "0"};
}

// A batting row: G, AB, H, 2B, 3B, HR, RBI, SB, CS, BB, SO.
inline std::vector<std::string> battingRow(const std::string& id, const std::string& year,
                                           const std::string& team, const std::string& league,
                                           std::vector<std::string> v) {
    return {id,   year, "1",  team, league, v[0],  v[1], "0", v[2], v[3], v[4],
            v[5], v[6], v[7], v[8], v[9],   v[10], "0",  "0", "0",  "0",  "0"};
}

} // namespace zub::test
