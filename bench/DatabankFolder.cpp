// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DatabankFolder.h"

#include "BattingTable.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace zub::bench {

namespace {

// Makes up baseball seasons as CSV text and writes them as six files. One pass over years, teams
// and players draws the varying figures from a hash of those three numbers. A player's batting,
// pitching, fielding and appearances rows share the same count of games and games by position,
// which keeps the tables in agreement. Rows gather in memory and go to disk after each season; the
// people table comes last, from the ids collected on the way.
constexpr int kBatters = 25;
constexpr int kPitchers = 12;
// In the order of the columns G_c to G_rf of Appearances.csv: place p here is counted in at[p +
// 1], so another order would put games under the wrong column.
constexpr const char* kPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The first two letters count in tens and the X is fixed: team 0 is AAX, team 29 is CJX.
std::string teamId(int team) {
    return std::string{static_cast<char>('A' + team / 10), static_cast<char>('A' + team % 10), 'X'};
}

// One CSV file being written: it owns the open file and the text not yet in it. Callers append
// whole rows, line ends included, to text(), and must close() at the end; the destructor closes a
// file left open by an exception but drops its pending text.
class Table {
public:
    Table(const std::string& path, const char* header) : m_path(path) {
        // Binary mode keeps the \r\n line ends as written; a file already there is emptied.
        m_file = std::fopen(path.c_str(), "wb");
        if (m_file == nullptr)
            throw std::runtime_error("cannot create " + path);
        m_text = header;
        m_text += "\r\n";
    }
    ~Table() {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    std::string& text() { return m_text; }
    // Written a season at a time, so the process stays small.
    void flush() {
        if (std::fwrite(m_text.data(), 1, m_text.size(), m_file) != m_text.size())
            throw std::runtime_error("cannot write " + m_path);
        m_text.clear();
    }
    void close() {
        flush();
        // Buffered bytes may reach the disk only now, so a failed write can first show here.
        if (std::fclose(m_file) != 0)
            throw std::runtime_error("cannot write " + m_path);
        m_file = nullptr;
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    std::string m_text;
};

std::string n(int value) {
    return std::to_string(value);
}

} // namespace

std::vector<std::string> writeDatabankFolder(const std::string& folder, int seasons) {
    std::filesystem::create_directories(folder);
    Table batting(folder + "/Batting.csv", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,"
                                           "RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP");
    Table pitching(folder + "/Pitching.csv",
                   "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,"
                   "BAOpp,ERA,IBB,WP,HBP,BK,BFP,GF,R,SH,SF,GIDP");
    Table fielding(folder + "/Fielding.csv",
                   "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR");
    Table appearances(folder + "/Appearances.csv",
                      "yearID,teamID,lgID,playerID,G_all,GS,G_batting,G_defense,G_p,G_c,G_1b,"
                      "G_2b,G_3b,G_ss,G_lf,G_cf,G_rf,G_of,G_dh,G_ph,G_pr");
    Table teams(folder + "/Teams.csv", "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,R,AB,"
                                       "H,HR,BB,SO,IPouts,ER,ERA,E,name,park,attendance");
    // A player comes up again in each of his years; the set gives him one row in People.csv, in
    // order of id.
    std::set<std::string> people;
    for (int year = kDatabankFirstYear; year < kDatabankFirstYear + seasons; ++year) {
        for (int team = 0; team < kDatabankTeams; ++team) {
            const std::string y = n(year);
            const std::string t = teamId(team);
            const std::string lg = team % 2 == 0 ? "AL" : "NL";
            teams.text() += y + ',' + lg + ',' + t + ',' + t + ",E," + n(team % 5 + 1) +
                            ",162,81,81,81,700,5500,1400,150,500,1000,4300,600,4.00,100,Club " + t +
                            " Nines,Park,1000000\r\n";
            for (int row = 0; row < kBatters + kPitchers; ++row) {
                const bool pitcher = row >= kBatters;
                const std::string id = playerId(team, row, year);
                people.insert(id);
                // Row stays below 64 and team * 64 + row below 4096, so no two player-years share
                // a seed: 1901, team 2, row 5 gives 7786496 + 128 + 5 = 7786629.
                const std::uint64_t seed =
                    mix(static_cast<std::uint64_t>(year) * 4096 +
                        static_cast<std::uint64_t>(team) * 64 + static_cast<std::uint64_t>(row));
                // Gives 0 to range - 1 and steps k at each call, so adding or removing a draw
                // changes the later figures of the same row.
                auto pick = [&, k = 0](int range) mutable {
                    return static_cast<int>(mix(seed + static_cast<std::uint64_t>(++k)) %
                                            static_cast<std::uint64_t>(range));
                };
                // Pitchers get 10 to 59 games, batters 20 to 162.
                const int games = pitcher ? 10 + pick(50) : 20 + pick(143);
                const int atBats = pitcher ? pick(90) : games * (2 + pick(3)) + pick(20);
                // An average of .180 to .319, in whole numbers: 400 at bats at 250 give 100 hits,
                // of which the row below makes 20 doubles, 2 triples and 8 home runs.
                const int hits = atBats * (180 + pick(140)) / 1000;
                batting.text() += id + ',' + y + ",1," + t + ',' + lg + ',' + n(games) + ',' +
                                  n(atBats) + ',' + n(atBats / 9) + ',' + n(hits) + ',' +
                                  n(hits / 5) + ',' + n(hits / 40) + ',' + n(hits / 12) + ',' +
                                  n(hits / 2) + ',' + n(pick(30)) + ',' + n(pick(12)) + ',' +
                                  n(atBats / 10) + ',' + n(atBats / 6) + ",1,2,0,3,8\r\n";
                // Games by place, for the appearances row: 0 is pitcher, 1 to 8 follow kPositions,
                // 9 is designated hitter.
                int at[10] = {};
                if (pitcher) {
                    // About half the pitchers start half their games: 40 games give 20 starts and
                    // 340 to 369 outs, against 120 to 139 outs in relief.
                    const int starts = pick(2) == 0 ? games / 2 : 0;
                    const int outs = starts > 0 ? starts * 17 + pick(30) : games * 3 + pick(20);
                    pitching.text() += id + ',' + y + ",1," + t + ',' + lg + ',' + n(pick(15)) +
                                       ',' + n(pick(15)) + ',' + n(games) + ',' + n(starts) +
                                       ",1,0," + n(pick(20)) + ',' + n(outs) + ',' + n(outs / 3) +
                                       ',' + n(outs / 9) + ",5,20,40,0.250," + n(2 + pick(4)) +
                                       "." + n(10 + pick(89)) + ",2,3,2,0,300,5,40,1,2,5\r\n";
                    fielding.text() += id + ',' + y + ",1," + t + ',' + lg + ",P," + n(games) +
                                       ',' + n(starts) + ',' + n(outs) + ",5,10," + n(pick(3)) +
                                       ",1,,,,,\r\n";
                    at[0] = games;
                } else {
                    // His main place, and now and then one or two more.
                    const int main = row % 8;
                    const int more = pick(3);
                    int left = games;
                    // Each place but the last takes 60 to 89 percent of the games left and the
                    // last takes the rest, so they add up to games: 100 may split into 70, 18 and
                    // 12. Steps of 3 modulo 8 never repeat a place within three turns; row 2 goes
                    // 2B, LF, C.
                    for (int k = 0; k <= more && left > 0; ++k) {
                        const int place = (main + k * 3) % 8;
                        const int played = k == more ? left : left * (60 + pick(30)) / 100;
                        left -= played;
                        at[1 + place] += played;
                        fielding.text() += id + ',' + y + ",1," + t + ',' + lg + ',' +
                                           kPositions[place] + ',' + n(played) + ',' + n(played) +
                                           ',' + n(played * 25) + ',' + n(played * 2) + ',' +
                                           n(played / 2) + ',' + n(pick(15)) + ',' + n(pick(20)) +
                                           ",,,,,\r\n";
                    }
                    if (row == 8 && lg == "AL")
                        at[9] = games / 2;
                }
                std::string line = y + ',' + t + ',' + lg + ',' + id + ',' + n(games) + ',' +
                                   n(games) + ',' + n(games) + ',' + n(games);
                for (int k = 0; k < 9; ++k)
                    line += ',' + n(at[k]);
                // G_of is the sum of left, center and right field.
                line += ',' + n(at[6] + at[7] + at[8]) + ',' + n(at[9]) + ",0,0\r\n";
                appearances.text() += line;
            }
        }
        for (Table* table : {&batting, &pitching, &fielding, &appearances, &teams})
            table->flush();
    }
    Table peopleTable(folder + "/People.csv",
                      "playerID,birthYear,birthMonth,birthDay,birthCountry,birthState,birthCity,"
                      "nameFirst,nameLast,nameGiven,weight,height,bats,throws,debut,finalGame,"
                      "retroID,bbrefID");
    for (const std::string& id : people)
        peopleTable.text() += id + ",1900,1,1,USA,NY,Town," + id.substr(5, 2) + ',' +
                              id.substr(0, 5) + ",Given,180,72,R,R,1920-04-01,1930-09-30,x,x\r\n";
    std::vector<std::string> out;
    for (Table* table : {&batting, &pitching, &fielding, &appearances, &teams, &peopleTable}) {
        table->close();
        out.push_back(table->path());
    }
    return out;
}

} // namespace zub::bench
