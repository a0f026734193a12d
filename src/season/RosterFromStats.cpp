// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "RosterFromStats.h"

#include "BatterPositions.h"
#include "BlankRoster.h"
#include "Cp1252.h"
#include "LineList.h"
#include "QuotedInput.h"
#include "SeasonHeaderLine.h"
#include "StartingNine.h"
#include "StatsNames.h"
#include "TeamFormat.h"
#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <stdexcept>

namespace zub {

namespace {

// Turns one team's summed statistics into the lines of a roster. build makes Candidates of the
// players through lineOf, sorts them, lets completeBatters set the lineup and positions when a
// fielding or appearances table was read, and has place give out the slots; the finished lines
// then replace those of a blank roster. Helpers report into m_out.findings, and lineOf and
// putFielding take what was added back off its end into the Candidate, so that findings of a
// player without a slot are dropped. Any error left there at the end withholds the lines.
struct StatColumn {
    std::string_view caption; // the entry row's caption for the column
    Stat stat;
};
constexpr StatColumn kBatterColumns[] = {
    {"AB", Stat::AtBats},         {"H", Stat::Hits},           {"2B", Stat::Doubles},
    {"3B", Stat::Triples},        {"HR", Stat::HomeRuns},      {"BB", Stat::Walks},
    {"SO", Stat::StrikeOuts},     {"RBI", Stat::RunsBattedIn}, {"SB", Stat::StolenBases},
    {"CS", Stat::CaughtStealing}, {"Gam", Stat::Games}};
// Innings and ERA are not listed because lineOf handles them apart: innings are derived from outs,
// and ERA has several sources in putEra.
constexpr StatColumn kPitcherColumns[] = {
    {"H", Stat::Hits},      {"2B", Stat::Doubles},     {"3B", Stat::Triples},
    {"HR", Stat::HomeRuns}, {"BB", Stat::Walks},       {"SO", Stat::StrikeOuts},
    {"W", Stat::Wins},      {"L", Stat::Losses},       {"S", Stat::Saves},
    {"Gam", Stat::Games},   {"ST", Stat::GamesStarted}};

const Columns& columnsOf(std::string_view caption, bool pitcher) {
    if (const ValueFormat* value = valueOf(caption, pitcher))
        return zub::columnsOf(*value, pitcher);
    throw std::logic_error("no value column " + std::string(caption));
}

int widthOf(const Columns& c) {
    return c.width();
}

// A column of width 3 gives 9, 99, 999. putCount and putEra compare with this before calling
// putRight, which checks nothing itself.
std::int64_t largestIn(const Columns& c) {
    std::int64_t most = 0;
    for (int k = 0; k < widthOf(c); ++k)
        most = most * 10 + 9;
    return most;
}

// Columns count from 1 and strings from 0, hence first - 1. Shorter text leaves the rest of the
// column as it was; longer text would run into the next one.
void putLeft(std::string& line, const Columns& c, std::string_view text) {
    line.replace(static_cast<std::size_t>(c.first - 1), text.size(), text);
}

// With last = 20, the value 155 goes to indexes 17 to 19, which are columns 18 to 20. A value
// wider than the column would overwrite what stands to its left. The 24 characters hold any 64-bit
// number with its sign.
void putRight(std::string& line, const Columns& c, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    line.replace(static_cast<std::size_t>(c.last) - text.size(), text.size(), text);
}

// One player on his way to a line.
struct Candidate {
    // Points into the team's own batters or pitchers, which must outlive the Candidate.
    const PlayerTotals* player;
    // Empty when the name could not be converted; messages then use the ID.
    std::string name; // roster bytes
    std::string line;
    std::vector<Finding> findings; // said only when he gets a slot
    bool idForName = false;        // no name found: his ID stands in
};

// Builds a single team. It holds references to its inputs, and m_idsForNames is not cleared
// between runs, so build is meant to be called once for each object.
class TeamRoster {
public:
    TeamRoster(const TeamTotals& team, const People& people, const TableColumns& tables,
               const TablesRead& read, const BuildOptions& options, BuiltTeam& out)
        : m_team(team), m_people(people), m_tables(tables), m_read(read), m_options(options),
          m_out(out) {}

    void build();

private:
    // Appends at the end, which lineOf and putFielding rely on when they cut off what was added
    // since they started.
    void add(Severity severity, const RowPlace& place, std::string column, std::string message) {
        m_out.findings.push_back(
            buildFinding(severity, place.file, place.row, std::move(column), std::move(message)));
    }
    std::string nameOf(const PlayerTotals& p, const Person* person);
    void putHand(std::string& line, const PlayerTotals& p, const Person* person, bool pitcher);
    void putCount(std::string& line, const PlayerTotals& p, std::string_view caption, Stat stat,
                  std::int64_t value, bool pitcher);
    void putEra(std::string& line, const PlayerTotals& p, const std::string& name);
    Candidate lineOf(const PlayerTotals& p, bool pitcher);
    bool mainlyPitcher(const PlayerTotals& batter) const;
    void place(std::vector<Candidate>& players, int firstSlot, int count, int secondSlot,
               int secondCount, std::vector<std::pair<int, std::string>>& lines, const char* what);
    void writeHeader(LineList& roster);
    void completeBatters(std::vector<Candidate>& batters);
    void putFielding(Candidate& c, std::optional<int> pos, const PositionGames& games);

    bool m_idForName = false;               // set by nameOf for the player at hand
    std::vector<std::string> m_idsForNames; // of the players with a slot

    const TeamTotals& m_team;
    const People& m_people;
    const TableColumns& m_tables;
    const TablesRead& m_read;
    const BuildOptions& m_options;
    // Read as well as written: its key gives the year, league and team.
    BuiltTeam& m_out;
};

// Takes the statistics table's name first, then the people table's, then the ID. The variables
// from and column follow the source, so that a finding points at the row the text came from. The
// width is that of the batter's Name column for pitchers too, so theirs must be no narrower. An
// empty result after a failed conversion comes with an error.
std::string TeamRoster::nameOf(const PlayerTotals& p, const Person* person) {
    const int width = widthOf(columnsOf("Name", false));
    std::string utf8;
    RowPlace from = p.place;
    std::string column = columnName(m_tables, p.place.table, Stat::Name);
    if (!p.name.empty()) {
        utf8 = rosterNameFromFull(p.name);
    } else if (person && !(person->last.empty() && person->first.empty())) {
        utf8 = rosterNameFromParts(person->last, person->first);
        from = person->place;
        column = columnName(m_tables, person->place.table, Stat::NameLast);
    } else {
        utf8 = p.id;
        m_idForName = true;
    }
    const std::optional<std::string> bytes = toRosterBytes(utf8, static_cast<std::size_t>(width));
    if (!bytes) {
        add(Severity::Error, from, column,
            quotedInput(utf8) + " has a character with no Windows-1252 form");
        return {};
    }
    return *bytes;
}

void TeamRoster::putHand(std::string& line, const PlayerTotals& p, const Person* person,
                         bool pitcher) {
    std::string_view text = p.hand;
    RowPlace from = p.place;
    std::string column = columnName(m_tables, p.place.table, pitcher ? Stat::Throws : Stat::Bats);
    // The people table answers when the statistics row gives no hand, and a finding then names its
    // row instead.
    if (text.empty() && person) {
        text = pitcher ? person->throws : person->bats;
        from = person->place;
        column = columnName(m_tables, person->place.table, pitcher ? Stat::Throws : Stat::Bats);
    }
    const std::optional<char> hand = rosterHand(text);
    if (!hand) {
        add(Severity::Warning, from, column, quotedInput(text) + " is not R, L or B: left blank");
        return;
    }
    putLeft(line, columnsOf(pitcher ? "T" : "B", pitcher), std::string_view(&*hand, 1));
}

// The value is passed apart from stat, which here names the column in a finding: for innings,
// lineOf passes the outs divided by 3. A count too wide is an error and is left out rather than
// shortened, since 1000 cut to three digits would read as another number.
void TeamRoster::putCount(std::string& line, const PlayerTotals& p, std::string_view caption,
                          Stat stat, std::int64_t value, bool pitcher) {
    const Columns& c = columnsOf(caption, pitcher);
    if (value > largestIn(c)) {
        add(Severity::Error, p.place, columnName(m_tables, p.place.table, stat),
            std::to_string(value) +
                (p.rows > 1 ? " (" + std::to_string(p.rows) + " rows added up)" : "") +
                " does not fit the " + std::string(caption) + " column");
        return;
    }
    putRight(line, c, value);
}

// ERA in hundredths: the table's own for a single row; for stints added up,
// recomputed from earned runs and outs where the table has them.
void TeamRoster::putEra(std::string& line, const PlayerTotals& p, const std::string& name) {
    const bool outsKnown = p.has(Stat::Outs);
    const std::int64_t outs = p.value(Stat::Outs);
    // No whole inning (the innings column reads 0): no ERA, which a check
    // would find without innings.
    if (outsKnown && outs < 3)
        return;
    // Three sources, in order: earned runs and outs for several rows or a table without ERA; a
    // single row's own ERA; and, for several rows with eraEveryRow set, eraOuts divided by the
    // outs. When none applies the column is left alone.
    std::optional<std::int64_t> era;
    // 2700 is 9 innings of 3 outs, times 100 for hundredths: 70 earned runs in 600 outs give
    // 189000 / 600 = 315, an ERA of 3.15. The return above ensures at least 3 outs here, so this
    // never divides by zero.
    if (p.has(Stat::EarnedRuns) && outsKnown && (p.rows > 1 || !p.has(Stat::Era)))
        era = std::llround(2700.0 * static_cast<double>(p.value(Stat::EarnedRuns)) /
                           static_cast<double>(outs));
    else if (p.rows == 1 && p.has(Stat::Era))
        era = p.value(Stat::Era);
    else if (p.has(Stat::Era) && p.eraEveryRow && outs > 0)
        era = std::llround(p.eraOuts / static_cast<double>(outs));
    if (!era)
        return;
    const Columns& c = columnsOf("ERA", true);
    // Unlike a count in putCount, an ERA too large is capped with a warning, so it does not
    // withhold the roster. The message pads the hundredths: 1205 reads 12.05.
    if (*era > largestIn(c)) {
        add(Severity::Warning, p.place, columnName(m_tables, p.place.table, Stat::Era),
            bareInput(name) + ": ERA " + std::to_string(*era / 100) + "." +
                (*era % 100 < 10 ? "0" : "") + std::to_string(*era % 100) +
                " is more than the column holds: " + std::to_string(largestIn(c)) + " written");
        era = largestIn(c);
    }
    putRight(line, c, *era);
}

Candidate TeamRoster::lineOf(const PlayerTotals& p, bool pitcher) {
    const auto found = m_people.byId.find(p.id);
    const Person* person = found == m_people.byId.end() ? nullptr : &found->second;
    // Findings from here on belong to this player and move into his Candidate below; place puts
    // them back if he gets a slot.
    const std::size_t before = m_out.findings.size();
    m_idForName = false;
    // The 0 stands for the slot until place writes the real one.
    Candidate out{&p, nameOf(p, person), pitcher ? blankPitcherLine(0) : blankBatterLine(0), {}};
    out.idForName = m_idForName;
    putLeft(out.line, columnsOf("Name", pitcher), out.name);
    for (const StatColumn& sc : pitcher ? std::span<const StatColumn>(kPitcherColumns)
                                        : std::span<const StatColumn>(kBatterColumns))
        if (p.has(sc.stat))
            putCount(out.line, p, sc.caption, sc.stat, p.value(sc.stat), pitcher);
    if (pitcher) {
        // Whole innings: 200 outs give 66, and the two left over are dropped.
        if (p.has(Stat::Outs))
            putCount(out.line, p, "INN", Stat::Outs, p.value(Stat::Outs) / 3, true);
        putEra(out.line, p, out.name.empty() ? p.id : cp1252ToUtf8(out.name));
    }
    putHand(out.line, p, person, pitcher);
    out.findings.assign(
        std::make_move_iterator(m_out.findings.begin() + static_cast<std::ptrdiff_t>(before)),
        std::make_move_iterator(m_out.findings.end()));
    m_out.findings.resize(before);
    return out;
}

// A pitcher's batting rows make him no bench batter: the databank lists
// every pitcher who came to bat. Only a player who batted in more than twice
// as many games as he pitched stays among the batters too.
bool TeamRoster::mainlyPitcher(const PlayerTotals& batter) const {
    const auto found = m_team.pitcherIndex.find(batter.id);
    if (found == m_team.pitcherIndex.end())
        return false;
    const PlayerTotals& pitcher = m_team.pitchers[found->second];
    // 30 games pitched against 60 batted make him a pitcher, as 60 >= 60; with 61 batted he stays
    // among the batters too. Without a Games column for batters, anyone who pitched counts as a
    // pitcher.
    return !batter.has(Stat::Games) || pitcher.value(Stat::Games) * 2 >= batter.value(Stat::Games);
}

// Gives the sorted players their slots: the first count of them from firstSlot, the next
// secondCount from secondSlot, the rest none. With count 9, the player at k = 10 gets secondSlot +
// 1. A secondCount above 0 also marks the list as batters for the totals in m_out, so the call for
// pitchers must pass 0.
void TeamRoster::place(std::vector<Candidate>& players, int firstSlot, int count, int secondSlot,
                       int secondCount, std::vector<std::pair<int, std::string>>& lines,
                       const char* what) {
    std::string leftOut;
    (secondCount > 0 ? m_out.batters : m_out.pitchers) = static_cast<int>(
        std::min<std::size_t>(players.size(), static_cast<std::size_t>(count + secondCount)));
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int k = static_cast<int>(i);
        Candidate& c = players[i];
        if (k < count + secondCount) {
            const int slot = k < count ? firstSlot + k : secondSlot + (k - count);
            const std::string slotText = twoDigitSlot(slot);
            c.line.replace(0, slotText.size(), slotText);
            lines.emplace_back(slot, std::move(c.line));
            // The player's findings count from here on: an error of a player left out does not
            // stop the roster.
            m_out.findings.insert(m_out.findings.end(), std::make_move_iterator(c.findings.begin()),
                                  std::make_move_iterator(c.findings.end()));
            if (c.idForName)
                m_idsForNames.push_back(c.player->id);
        } else {
            const std::string name = c.name.empty() ? c.player->id : cp1252ToUtf8(c.name);
            m_out.leftOut.push_back(name);
            leftOut += (leftOut.empty() ? "" : ", ") + bareInput(name);
        }
    }
    if (m_options.verbose && !leftOut.empty())
        m_out.findings.push_back(buildFinding(
            Severity::Note, {}, 0, {}, std::string("no slot for these ") + what + ": " + leftOut));
}

// Needs the Candidate's line still in place, so it runs before place moves that line out. When a
// count is too wide, putPositions writes nothing, Pos included, and the error is kept with the
// player.
void TeamRoster::putFielding(Candidate& c, std::optional<int> pos, const PositionGames& games) {
    const std::size_t before = m_out.findings.size();
    if (!putPositions(c.line, pos, games))
        add(Severity::Error, c.player->place, "Gam-P",
            (c.name.empty() ? c.player->id : cp1252ToUtf8(c.name)) +
                ": more games at a position than the Gam-P column holds");
    // Without an accepted fielding row the errors are unknown, so the column is left alone; a
    // fielder without errors gets 0.
    const auto found = m_team.fielding.find(c.player->id);
    if (m_read.fielding && found != m_team.fielding.end() && found->second.fielded)
        putCount(c.line, *c.player, "DEF", Stat::Errors, errorsOf(found->second), false);
    c.findings.insert(
        c.findings.end(),
        std::make_move_iterator(m_out.findings.begin() + static_cast<std::ptrdiff_t>(before)),
        std::make_move_iterator(m_out.findings.end()));
    m_out.findings.resize(before);
}

// The starting nine first, in their batting order, then the others by
// at-bats as they came; each with his positions.
void TeamRoster::completeBatters(std::vector<Candidate>& batters) {
    static const PlayerFielding kNone;
    std::vector<PositionGames> games;
    // games and candidates run parallel to batters, so the player index of a LineupSpot fits all
    // three.
    std::vector<LineupCandidate> candidates;
    for (const Candidate& c : batters) {
        const auto found = m_team.fielding.find(c.player->id);
        games.push_back(positionGames(found == m_team.fielding.end() ? kNone : found->second,
                                      m_read.appearances));
        LineupCandidate l;
        // A copy to choose by: with 100 games at OF alone, LF, CF and RF each get 100 here, while
        // games keeps the single OF count for the Gam-P columns.
        l.games = games.back();
        // The outfield as one counts at each of its three places.
        for (FieldPosition p : {FieldPosition::LF, FieldPosition::CF, FieldPosition::RF})
            l.games[indexOf(p)] += l.games[indexOf(FieldPosition::OF)];
        l.atBats = c.player->value(Stat::AtBats);
        l.runsBattedIn = c.player->value(Stat::RunsBattedIn);
        l.stolenBases = c.player->value(Stat::StolenBases);
        l.hits = c.player->value(Stat::Hits);
        l.walks = c.player->value(Stat::Walks);
        l.name = c.name.empty() ? c.player->id : c.name;
        candidates.push_back(std::move(l));
    }
    const Lineup lineup =
        chooseLineup(candidates, usedDesignatedHitter(m_out.key.year, m_out.key.league));
    std::vector<bool> starting(batters.size(), false);
    // Has to come before the loop that moves the batters out, as their names are read here.
    for (FieldPosition p : lineup.nobodyPlayed)
        for (const LineupSpot& spot : lineup.nine)
            if (spot.playing == p)
                add(Severity::Warning, {}, {},
                    "no " + std::string(formatOf(p).name) + " in the tables: " +
                        bareInput(cp1252ToUtf8(batters[spot.player].name)) + " plays there");

    std::vector<Candidate> ordered;
    // The order of the nine becomes the order of the slots, since place numbers the players as
    // they come.
    for (const LineupSpot& spot : lineup.nine) {
        starting[spot.player] = true;
        // A designated hitter's Pos is the place he fielded most, where
        // ZUB can play him in a game without one: Pos holds scoring
        // numbers, and there is none for the designated hitter.
        const std::optional<int> pos = spot.playing && *spot.playing != FieldPosition::DH
                                           ? std::optional(formatOf(*spot.playing).number)
                                           : mostPlayedNumber(games[spot.player]);
        putFielding(batters[spot.player], pos, games[spot.player]);
        ordered.push_back(std::move(batters[spot.player]));
    }
    // The others are taken in the order build sorted them, so the bench follows at-bats.
    for (std::size_t i = 0; i < batters.size(); ++i)
        if (!starting[i]) {
            putFielding(batters[i], mostPlayedNumber(games[i]), games[i]);
            ordered.push_back(std::move(batters[i]));
        }
    batters = std::move(ordered);
}

void TeamRoster::build() {
    std::vector<std::pair<int, std::string>> lines;
    // Findings made before this point stay in front, outside the sort below.
    const std::size_t firstPlayerFinding = m_out.findings.size();

    std::vector<Candidate> batters;
    for (const PlayerTotals& p : m_team.batters)
        if (!mainlyPitcher(p))
            batters.push_back(lineOf(p, false));
    // Has to precede completeBatters, which keeps this order for the players outside the nine.
    // Names settle equal at-bats.
    std::stable_sort(batters.begin(), batters.end(), [](const Candidate& a, const Candidate& b) {
        const std::int64_t abA = a.player->value(Stat::AtBats);
        const std::int64_t abB = b.player->value(Stat::AtBats);
        return abA != abB ? abA > abB : a.name < b.name;
    });
    const bool complete = m_read.fielding || m_read.appearances;
    if (complete)
        completeBatters(batters);
    place(batters, kStartersSection.firstSlot, kStartersSection.slotCount, kBenchSection.firstSlot,
          kBenchSection.slotCount, lines, "batters");

    // Pitchers by innings rather than by games started: the fourteen slots
    // hold a whole staff, so the order mostly decides who is left out, and
    // innings weigh starters and relievers on one scale. Games started first
    // would keep a spot starter of three games ahead of a closer of seventy
    // innings. The starters still come first, as they pitch the most.
    std::vector<Candidate> pitchers;
    // A player whom mainlyPitcher left among the batters gets a pitcher's line here as well.
    for (const PlayerTotals& p : m_team.pitchers) {
        pitchers.push_back(lineOf(p, true));
        if (complete)
            putRight(pitchers.back().line, columnsOf("Pos", true),
                     formatOf(FieldPosition::P).number);
    }
    // 600 outs go before 450 whatever the starts; at 450 each, more games started go first, then
    // the name decides.
    std::stable_sort(pitchers.begin(), pitchers.end(), [](const Candidate& a, const Candidate& b) {
        const std::int64_t outsA = a.player->value(Stat::Outs);
        const std::int64_t outsB = b.player->value(Stat::Outs);
        if (outsA != outsB)
            return outsA > outsB;
        const std::int64_t gsA = a.player->value(Stat::GamesStarted);
        const std::int64_t gsB = b.player->value(Stat::GamesStarted);
        return gsA != gsB ? gsA > gsB : a.name < b.name;
    });
    place(pitchers, kPitchersSection.firstSlot, kPitchersSection.slotCount, 0, 0, lines,
          "pitchers");

    // The players' findings in the order of the tables' rows, as a reader
    // of the tables meets them.
    std::stable_sort(m_out.findings.begin() + static_cast<std::ptrdiff_t>(firstPlayerFinding),
                     m_out.findings.end(), [](const Finding& a, const Finding& b) {
                         return a.file != b.file ? a.file < b.file : a.line < b.line;
                     });

    // One line for all the IDs standing in for names.
    // A people table that knows none of the players was said once already.
    if (!m_idsForNames.empty() && !(m_people.given && !m_people.matchedAny)) {
        // Seven IDs are shown as the first five and an ellipsis, while the count still says 7.
        std::string list;
        for (std::size_t k = 0; k < m_idsForNames.size() && k < 5; ++k)
            list += (list.empty() ? "" : ", ") + bareInput(m_idsForNames[k]);
        if (m_idsForNames.size() > 5)
            list += ", ...";
        const std::string count = std::to_string(m_idsForNames.size());
        add(Severity::Warning, {}, {},
            m_people.given ? count +
                                 " players not in the people table: their IDs stand in for "
                                 "their names (" +
                                 list + ")"
                           : "no people table: the IDs of " + count +
                                 " players stand in for their names (" + list + ")");
    }

    LineList roster;
    // Errors in the defense column are headed ERR, as the toggle writes it.
    buildBlankRoster(roster, std::string(kDefenseWords[m_read.fielding ? 1 : 0]));
    // Comes before the test for errors, as the header can add one.
    writeHeader(roster);
    for (auto& [slot, line] : lines) {
        const std::string slotText = twoDigitSlot(slot);
        // A slot is found by the text at the start of its line, so this does not depend on the
        // order of the blank roster's lines.
        for (int i = 0; i < roster.count(); ++i)
            if (roster.get(i).substr(0, slotText.size()) == slotText) {
                roster.put(i, std::move(line));
                break;
            }
    }
    // An error found before this call counts too. With one, m_out.lines is left untouched and the
    // findings tell why.
    if (std::none_of(m_out.findings.begin(), m_out.findings.end(),
                     [](const Finding& f) { return f.isError(); }))
        m_out.lines = roster.lines();
}

void TeamRoster::writeHeader(LineList& roster) {
    std::string line(roster.get(0));
    if (!putTeamHeader(line, m_out.key))
        add(Severity::Error, m_team.place, columnName(m_tables, m_team.place.table, Stat::Team),
            quotedInput(m_out.key.team) + " has a character with no Windows-1252 form");
    roster.put(0, std::move(line));
}

} // namespace

// Expects out.key to be filled in, and adds to the findings already in out. The TeamRoster lives
// for this one call, so its references are not kept afterwards.
void buildRoster(const TeamTotals& team, const People& people, const TableColumns& tables,
                 const TablesRead& read, const BuildOptions& options, BuiltTeam& out) {
    TeamRoster(team, people, tables, read, options, out).build();
}

} // namespace zub
