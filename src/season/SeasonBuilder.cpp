// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonBuilder.h"

#include "AsciiText.h"
#include "QuotedInput.h"
#include "RosterFromStats.h"
#include "SeasonRows.h"
#include "StatsNumbers.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zub {

using seasonrows::keep;
using seasonrows::trimmedField;

// Collects statistics tables row by row and turns one team's totals into a roster. A caller opens
// a table with beginTable, feeds its rows to addRow, closes it with endTable, and may repeat that
// for more tables before asking for build or buildOne. Statistics rows are summed per team and
// player in m_teams, while rows of a people table go to m_people. Row handling reads the open
// table's columns from m_tables.back(), so a row means nothing without an open table. Problems
// become findings, kept apart for the tables and for each team, and build joins them before
// handing the totals to buildRoster.
static_assert(std::size(kGamesAtStats) == kFieldPositionCount, "a games-at stat for each position");

namespace {

constexpr Stat kBattingStats[] = {Stat::Games,       Stat::AtBats,        Stat::Hits,
                                  Stat::Doubles,     Stat::Triples,       Stat::HomeRuns,
                                  Stat::Walks,       Stat::StrikeOuts,    Stat::RunsBattedIn,
                                  Stat::StolenBases, Stat::CaughtStealing};
// Outs and ERA are absent because addTo reads them by themselves: outs may come from either of two
// columns, and an ERA needs its row's outs as a weight.
constexpr Stat kPitchingStats[] = {Stat::Games,      Stat::Hits,         Stat::Doubles,
                                   Stat::Triples,    Stat::HomeRuns,     Stat::Walks,
                                   Stat::StrikeOuts, Stat::Wins,         Stat::Losses,
                                   Stat::Saves,      Stat::GamesStarted, Stat::EarnedRuns};

// A statistics site's team for a traded player's total row.
constexpr std::string_view kNoTeam = "- - -";

// Text for messages only. A key without a year or team still gives readable words, such as "(no
// year) BOS".
std::string teamText(const TeamKey& key) {
    std::string out = key.year ? std::to_string(*key.year) : std::string("(no year)");
    return out + ' ' + (key.team.empty() ? std::string("(no team)") : bareInput(key.team));
}

} // namespace

// Compares only year and team code, ignoring case. League, division and name don't count, so a key
// filled in by keyOf still equals the bare key of the same team.
bool TeamKey::operator==(const TeamKey& other) const {
    return year == other.year && sameIgnoringCase(team, other.team);
}

// Gives the heading the table itself used, so a message matches what the user sees in the input. A
// table index past the end, or a table without the stat, falls back to the usual name.
std::string columnName(const TableColumns& tables, std::size_t table, Stat stat) {
    if (table < tables.size() && tables[table].has(stat))
        return tables[table].name(stat);
    return std::string(usualName(stat));
}

// Orders by year first and then by team without regard to case; a missing year sorts before all
// given ones. Codes differing only in case are one key, so "BOS" and "bos" of 1927 add to the same
// team. buildOne relies on the year coming first to count years.
bool SeasonBuilder::TeamOrder::less(const std::optional<int>& ay, std::string_view at,
                                    const std::optional<int>& by, std::string_view bt) {
    if (ay != by)
        return ay < by;
    return lessIgnoringCase(at, bt);
}

SeasonBuilder::SeasonBuilder(BuildOptions options) : m_options(std::move(options)) {}

// Maps the header once, so that later rows are read by stat and not by position. The name is
// stored before the note about unused columns, since note() puts m_tableName into its finding.
void SeasonBuilder::beginTable(const std::string& name, const std::vector<std::string>& header) {
    // Checked before m_tableName changes, so the message names the table that was left open.
    if (m_open)
        throw std::logic_error("table " + m_tableName + " is still open");
    StatsColumns columns = mapStatsColumns(header);
    m_tableName = name;
    m_open = true;
    if (m_options.verbose && !columns.unknown.empty()) {
        std::string list;
        for (const std::string& column : columns.unknown)
            list += (list.empty() ? "" : ", ") + bareInput(column);
        note(Severity::Note, 0, {}, "columns not used: " + list);
    }
    switch (columns.kind) {
    case TableKind::People:
        m_people.given = true;
        // The index this table gets from the push_back at the end of the method; it holds only as
        // long as nothing is pushed in between.
        m_people.table = m_tables.size();
        break;
    case TableKind::Fielding:
        m_read.fielding = true;
        break;
    case TableKind::Appearances:
        m_read.appearances = true;
        break;
    case TableKind::Teams:
        m_read.teams = true;
        break;
    case TableKind::Batting:
    case TableKind::Pitching:
        break;
    }
    m_tables.push_back(std::move(columns));
}

// For a message about a table given by name, whether or not it is the open one. Plain notes are
// dropped unless verbose is set; warnings and errors pass.
void SeasonBuilder::noteTable(const std::string& name, Severity severity, std::string message) {
    if (severity == Severity::Note && !m_options.verbose)
        return;
    keep(m_findings, m_findingsLeftOut, buildFinding(severity, name, 0, {}, std::move(message)));
}

void SeasonBuilder::endTable() {
    // A people table of another edition's IDs names nobody: said once, not
    // for every player.
    if (m_open && m_idRows > 0 && m_idRowsKnown == 0) {
        if (m_tables.back().kind == TableKind::People)
            note(Severity::Warning, 0, {},
                 "none of its player IDs is in the statistics tables: the IDs stand in for "
                 "the names");
        else if (m_people.given)
            note(Severity::Warning, 0, {},
                 "none of its player IDs is in the people table: the IDs stand in for the names");
    }
    // The two counters belong to a single table. Left standing, a match in one table would hide
    // the warning for the next one.
    m_open = false;
    m_idRows = 0;
    m_idRowsKnown = 0;
}

// Files a finding under the open table's name. Row 0 stands for the table as a whole. Unlike
// noteTable it doesn't look at verbose, so callers check that themselves before a plain note.
void SeasonBuilder::note(Severity severity, long row, std::string column, std::string message) {
    keep(m_findings, m_findingsLeftOut,
         buildFinding(severity, m_tableName, row, std::move(column), std::move(message)));
}

// Wraps the strings in views without copying their text; the views are used only during this call.
void SeasonBuilder::addRow(std::span<const std::string> fields, long row) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    addRow(views, row);
}

// Sends the row on by the kind of the table opened last. The check on m_open also guards
// m_tables.back(), which must not be called on an empty list.
void SeasonBuilder::addRow(std::span<const std::string_view> fields, long row) {
    if (!m_open)
        throw std::logic_error("a row outside a table");
    switch (m_tables.back().kind) {
    case TableKind::People:
        addPersonRow(fields, row);
        break;
    case TableKind::Fielding:
    case TableKind::Appearances:
        addFieldingRow(fields, row);
        break;
    case TableKind::Teams:
        addTeamRow(fields, row);
        break;
    case TableKind::Batting:
    case TableKind::Pitching:
        addStatsRow(fields, row);
        break;
    }
}

bool SeasonBuilder::wanted(std::string_view id) const {
    return m_playerIds.contains(id);
}

// Stores one person under the ID. What is kept depends on the table order: with no player IDs
// collected yet, everybody is stored, as nobody can tell who will be needed; afterwards only known
// players are.
void SeasonBuilder::addPersonRow(std::span<const std::string_view> fields, long row) {
    const StatsColumns& columns = m_tables.back();
    const auto field = [&](Stat s) { return trimmedField(columns.field(fields, s)); };
    const std::string_view id = field(Stat::PlayerId);
    // Read after the statistics, the people table keeps only their players.
    if (id.empty())
        return;
    // The match counters run only when there are IDs to compare with. For a people table read
    // first, addStatsRow does the counting instead.
    if (!m_playerIds.empty()) {
        ++m_idRows;
        if (!wanted(id))
            return;
        ++m_idRowsKnown;
        m_people.matchedAny = true;
    }
    // The first row for an ID wins; a later duplicate is ignored without a message.
    if (m_people.byId.contains(id))
        return;
    m_people.byId.emplace(std::string(id),
                          Person{std::string(field(Stat::NameLast)),
                                 std::string(field(Stat::NameFirst)),
                                 std::string(field(Stat::Bats)), std::string(field(Stat::Throws)),
                                 RowPlace{m_tableName, row, m_tables.size() - 1}});
}

// The season and team of a row, or nothing for a row of another season or
// team, or one that names no single team.
std::optional<SeasonBuilder::TeamIdView>
SeasonBuilder::teamOfRow(std::span<const std::string_view> fields, long row) {
    const StatsColumns& columns = m_tables.back();
    const auto field = [&](Stat s) { return trimmedField(columns.field(fields, s)); };
    // The chosen year and team are the defaults for a table lacking those columns, so a file of
    // one season without a year column still lands under the right key. Where a column exists, its
    // value replaces the default. The team is a view into the row or the options and must be
    // copied to outlive them.
    TeamIdView id{m_options.year, m_options.team ? std::string_view(*m_options.team) : ""};
    if (columns.has(Stat::Year)) {
        const std::string_view yearText = field(Stat::Year);
        const std::optional<int> year = readYear(yearText);
        if (!year) {
            note(Severity::Warning, row, columns.name(Stat::Year),
                 "row skipped: " + quotedInput(yearText) + " is not a year");
            return std::nullopt;
        }
        if (m_options.year && *year != *m_options.year)
            return std::nullopt;
        id.year = year;
    }
    if (columns.has(Stat::Team)) {
        const std::string_view team = field(Stat::Team);
        // Tested before the total row mark, so with a team chosen the rows of others, totals
        // included, usually go without a note.
        if (m_options.team && !sameIgnoringCase(team, *m_options.team))
            return std::nullopt;
        // A traded player's total repeats what the rows of the single teams hold, so taking it
        // would create a team that doesn't exist.
        if (team == kNoTeam) {
            if (m_options.verbose)
                note(Severity::Note, row, columns.name(Stat::Team),
                     "row skipped: a total over several teams");
            return std::nullopt;
        }
        id.team = team;
    }
    return id;
}

// Finds the team or creates it at its first row, copying the viewed code into owned strings. The
// first spelling met stays in the key. The place records where the team was first seen.
TeamTotals& SeasonBuilder::teamOf(const TeamIdView& id, std::span<const std::string_view> fields,
                                  long row) {
    const StatsColumns& columns = m_tables.back();
    auto found = m_teams.find(id);
    if (found == m_teams.end()) {
        TeamTotals team;
        team.key.year = id.year;
        team.key.team = std::string(id.team);
        team.place = RowPlace{m_tableName, row, m_tables.size() - 1};
        found = m_teams.emplace(TeamId{id.year, std::string(id.team)}, std::move(team)).first;
    }
    TeamTotals& team = found->second;
    // The first nonempty value stays, so a later row can fill a gap but not change a league
    // already set. Division works the same way.
    if (team.key.league.empty() && columns.has(Stat::League))
        team.key.league = std::string(trimmedField(columns.field(fields, Stat::League)));
    if (team.key.division.empty() && columns.has(Stat::Division))
        team.key.division = std::string(trimmedField(columns.field(fields, Stat::Division)));
    return team;
}

// Adds a batting or pitching row to its player's totals. Several rows of one player for the same
// year and team, as from stints, end up in one PlayerTotals.
void SeasonBuilder::addStatsRow(std::span<const std::string_view> fields, long row) {
    const StatsColumns& columns = m_tables.back();
    const auto field = [&](Stat s) { return trimmedField(columns.field(fields, s)); };

    // The year and team first: most rows of a big table are another team's.
    const std::optional<TeamIdView> id = teamOfRow(fields, row);
    if (!id)
        return;
    // Without an ID column the name serves as the key, so two players of one team sharing a name
    // would be added together.
    const std::string_view playerId =
        columns.has(Stat::PlayerId) ? field(Stat::PlayerId) : field(Stat::Name);
    if (playerId.empty()) {
        // A row with nothing in it, such as a trailing line, is dropped without the warning.
        if (std::all_of(fields.begin(), fields.end(),
                        [](std::string_view f) { return trimmedField(f).empty(); }))
            return;
        note(Severity::Warning, row, {}, "row skipped: no player ID or name");
        return;
    }

    TeamTotals& team = teamOf(*id, fields, row);
    // Set before the teamsOnly return, because teams() lists only teams with this mark. In that
    // mode no player is stored and no ID collected.
    team.hasPlayers = true;
    if (m_options.teamsOnly)
        return;
    // Counts rows, not players, and only when the people table came before this one. endTable
    // warns if none of them matched.
    if (m_people.given && columns.has(Stat::PlayerId)) {
        ++m_idRows;
        if (m_people.byId.contains(playerId)) {
            ++m_idRowsKnown;
            m_people.matchedAny = true;
        }
    }

    const bool pitching = columns.kind == TableKind::Pitching;
    // Batters and pitchers are kept apart, so one who does both has two totals, and hits made
    // never mix with hits allowed. The index holds positions and not pointers, since the vector
    // may move its elements as it grows.
    TextMap<std::size_t>& index = pitching ? team.pitcherIndex : team.batterIndex;
    std::vector<PlayerTotals>& players = pitching ? team.pitchers : team.batters;
    auto at = index.find(playerId);
    if (at == index.end()) {
        PlayerTotals player;
        player.id = std::string(playerId);
        player.name = std::string(field(Stat::Name));
        player.place = RowPlace{m_tableName, row, m_tables.size() - 1};
        players.push_back(std::move(player));
        at = index.emplace(std::string(playerId), players.size() - 1).first;
        // Used as a set of the IDs met so far; addPersonRow consults it to decide whom to keep.
        if (!m_playerIds.contains(playerId))
            m_playerIds.emplace(std::string(playerId), true);
    }
    addTo(players[at->second], fields, row, team);
}

// Adds one row's values to the player. A bad value becomes an error of the team and not of the
// tables, so it counts only against the team being built, and the remaining columns are still
// read.
void SeasonBuilder::addTo(PlayerTotals& player, std::span<const std::string_view> fields, long row,
                          TeamTotals& team) {
    const StatsColumns& columns = m_tables.back();
    const bool pitching = columns.kind == TableKind::Pitching;
    // Untrimmed, unlike the lambda of the same name in the other methods, so a message quotes the
    // field just as it stands in the input.
    const auto field = [&](Stat s) { return columns.field(fields, s); };
    const auto bad = [&](Stat s) {
        keep(team.findings, team.findingsLeftOut,
             buildFinding(Severity::Error, m_tableName, row, columns.name(s),
                          quotedInput(field(s)) + " is not a count the roster can hold"));
    };
    const auto add = [&](Stat s, std::int64_t value) {
        // Held at a bound no column reaches, however many rows add up.
        std::int64_t& sum = player.sum[static_cast<std::size_t>(s)];
        sum = std::min(sum + value, kMostSum);
        // Marks that a value was read, even a 0. A blank field leaves the mark alone, which keeps
        // "none" distinct from "not given".
        player.present.set(static_cast<std::size_t>(s));
    };

    ++player.rows;
    for (Stat s :
         pitching ? std::span<const Stat>(kPitchingStats) : std::span<const Stat>(kBattingStats)) {
        if (!columns.has(s))
            continue;
        std::int64_t value = 0;
        switch (readCount(field(s), value)) {
        case FieldRead::Value:
            add(s, value);
            break;
        case FieldRead::Bad:
            bad(s);
            break;
        case FieldRead::Blank:
            break;
        }
    }
    const Stat hand = pitching ? Stat::Throws : Stat::Bats;
    // Taken from the first row that gives one; pitchers get the throwing hand and batters the
    // batting side.
    if (player.hand.empty() && columns.has(hand))
        player.hand = std::string(trimmedField(field(hand)));
    if (!pitching)
        return;

    std::int64_t outs = 0;
    FieldRead outsRead = FieldRead::Blank;
    // A column of outs takes precedence, and innings are then not read at all. Innings are turned
    // into outs so that rows add up exactly: 190.1 is 190 * 3 + 1 = 571 outs, while adding 0.1
    // three times as a decimal would not give a full inning.
    if (columns.has(Stat::Outs)) {
        outsRead = readCount(field(Stat::Outs), outs);
        if (outsRead == FieldRead::Bad)
            bad(Stat::Outs);
    } else if (columns.has(Stat::Innings)) {
        outsRead = readInningsAsOuts(field(Stat::Innings), outs);
        if (outsRead == FieldRead::Bad)
            keep(team.findings, team.findingsLeftOut,
                 buildFinding(Severity::Error, m_tableName, row, columns.name(Stat::Innings),
                              quotedInput(field(Stat::Innings)) +
                                  " is not innings (190.1 for 190 and one out)"));
    }
    if (outsRead == FieldRead::Value)
        add(Stat::Outs, outs);

    if (!columns.has(Stat::Era))
        return;
    std::int64_t era = 0;
    switch (readEraHundredths(field(Stat::Era), era)) {
    case FieldRead::Value:
        add(Stat::Era, era);
        // ERAs can't simply be added, so each is weighted by its row's outs. With 3.00 over 30
        // outs and 6.00 over 60, the sum is 300 * 30 + 600 * 60 = 45000, which over 90 outs is
        // 500, or 5.00. This needs the outs read above first.
        player.eraOuts += static_cast<double>(era) * static_cast<double>(outs);
        break;
    case FieldRead::Bad:
        keep(team.findings, team.findingsLeftOut,
             buildFinding(Severity::Error, m_tableName, row, columns.name(Stat::Era),
                          quotedInput(field(Stat::Era)) + " is not an ERA"));
        player.eraEveryRow = false;
        break;
    case FieldRead::Blank:
        // A blank ERA in a row without outs carries no weight, so the flag keeps its value. With
        // outs, the weighted sum lacks a part and the flag is cleared for good.
        player.eraEveryRow = outs == 0 ? player.eraEveryRow : false;
        break;
    }
}

// Completes the team's key from m_teamInfo when there is an entry for the same year and team. Its
// league and division go before those found in the rows, but only when not empty; year and code
// stay as they were.
TeamKey SeasonBuilder::keyOf(const TeamTotals& team) const {
    TeamKey key = team.key;
    const auto found = m_teamInfo.find(TeamIdView{key.year, key.team});
    if (found == m_teamInfo.end())
        return key;
    key.name = found->second.name;
    if (!found->second.league.empty())
        key.league = found->second.league;
    if (!found->second.division.empty())
        key.division = found->second.division;
    return key;
}

// Lists the teams in the map's order, by year and then code. Both this and build() require
// hasPlayers, so a key from this list is one that build() finds.
std::vector<TeamKey> SeasonBuilder::teams() const {
    std::vector<TeamKey> out;
    out.reserve(m_teams.size());
    for (const auto& [id, team] : m_teams)
        if (team.hasPlayers)
            out.push_back(keyOf(team));
    return out;
}

// Builds from copies and changes nothing in the collected totals, so it can be called for one team
// after another.
BuiltTeam SeasonBuilder::build(const TeamKey& key) const {
    BuiltTeam out;
    out.key = key;
    out.findings = m_findings;
    if (m_findingsLeftOut > 0)
        out.findings.push_back(buildFinding(Severity::Note, {}, 0, {},
                                            std::to_string(m_findingsLeftOut) +
                                                " more messages about the tables left out"));
    // Marks the border in out.findings: those before this index are about the tables as a whole,
    // those after it concern the team.
    out.tableFindings = out.findings.size();
    const auto found = m_teams.find(TeamIdView{key.year, key.team});
    if (found == m_teams.end() || !found->second.hasPlayers) {
        out.findings.push_back(
            buildFinding(Severity::Error, {}, 0, {}, "no rows for " + teamText(key)));
        return out;
    }
    const TeamTotals& team = found->second;
    // Replaces the caller's key, which may differ in case and lack the league, with the stored and
    // completed one. When no team is found the caller's key is returned as given.
    out.key = keyOf(team);
    out.findings.insert(out.findings.end(), team.findings.begin(), team.findings.end());
    // Reported as an error and not a note, because the findings it counts are errors, and a team
    // with an error gets no lines.
    if (team.findingsLeftOut > 0)
        out.findings.push_back(buildFinding(Severity::Error, {}, 0, {},
                                            std::to_string(team.findingsLeftOut) +
                                                " more errors in the rows of " +
                                                teamText(team.key)));
    buildRoster(team, m_people, m_tables, m_read, m_options, out);
    return out;
}

// Builds without being told which team, which works only if the tables hold exactly one. Otherwise
// the result carries an error and, for several teams, the choices for the caller to offer.
BuiltTeam SeasonBuilder::buildOne() const {
    const std::vector<TeamKey> keys = teams();
    if (keys.size() == 1)
        return build(keys.front());
    BuiltTeam out;
    out.findings = m_findings;
    out.tableFindings = m_findings.size();
    if (keys.empty()) {
        std::string chosen;
        if (m_options.year)
            chosen += " of " + std::to_string(*m_options.year);
        if (m_options.team)
            chosen += " for team " + bareInput(*m_options.team);
        out.findings.push_back(
            buildFinding(Severity::Error, {}, 0, {}, "the tables hold no players" + chosen));
        return out;
    }
    TeamChoice choice;
    std::string list;
    for (const TeamKey& key : keys) {
        // Compares with the team pushed last, so it must come before this team's push_back.
        if (choice.teams.empty() || choice.teams.back().year != key.year)
            ++choice.years;
        // The size is that of the teams before this one. With seven teams the first five are
        // named, the sixth adds ", ..." and the seventh adds nothing, though choice.teams receives
        // all seven.
        if (choice.teams.size() < 5)
            list += (list.empty() ? "" : ", ") + teamText(key);
        else if (choice.teams.size() == 5)
            list += ", ...";
        choice.teams.push_back(key);
    }
    // The teams are in year order, so each new year is counted once.
    const std::optional<int> firstYear = choice.teams.front().year;
    const std::string span = choice.years > 1
                                 ? " of " + std::to_string(choice.years) + " years"
                                 : (firstYear ? " of " + std::to_string(*firstYear) : "");
    out.findings.push_back(buildFinding(Severity::Error, {}, 0, {},
                                        "the tables hold " + std::to_string(keys.size()) +
                                            " teams" + span + " (" + list + "); choose one"));
    out.choice = std::move(choice);
    return out;
}

} // namespace zub
