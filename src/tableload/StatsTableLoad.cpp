// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsTableLoad.h"

#include "CsvReader.h"
#include "FileSystem.h"
#include "FindingError.h"
#include "SeasonTables.h"
#include "TableLoad.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zub {

namespace {

// Where a file's name begins in its path: past the last separator.
std::size_t nameStart(std::string_view path) {
#ifdef _WIN32
    // Windows paths may mix both separators, so the later of either kind counts.
    const std::size_t separator = path.find_last_of("/\\");
#else
    const std::size_t separator = path.rfind('/');
#endif
    // A bare file name starts at 0 and so has an empty folder part. For "data/Batting.csv" the
    // result is 5, and the folder "data/" keeps its separator, so folder + name is again a path.
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// A table's first row, or none when it has none or is no CSV that far.
std::optional<std::vector<std::string>> headerRow(const std::string& fileName) {
    try {
        return readCsvHeader(fileName);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The tables beside `loaded` that the build takes, each known by its
// header; a file that is no statistics table is left out.
template <typename Beside> Beside tablesBeside(const std::string& loaded) {
    const std::string folder = loaded.substr(0, nameStart(loaded));
    std::vector<std::string> names = filesInFolder(folder);
    // Sorted so that the order of the reads, and of the names in the report, does not hang on how
    // the folder is listed.
    std::sort(names.begin(), names.end());
    Beside beside;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        // The loaded table is added by build() itself, so listing it here too would read it twice.
        // sameFile catches the same file reached by another spelling of its path.
        if (!namesTable(name) || path == loaded || sameFile(path, loaded))
            continue;
        const std::optional<std::vector<std::string>> header = headerRow(path);
        if (!header)
            continue;
        try {
            switch (mapStatsColumns(*header).kind) {
            case TableKind::People:
                beside.people.push_back(path);
                break;
            case TableKind::Teams:
                beside.teams.push_back(path);
                break;
            // Every kind other than people and teams goes here, fielding and appearances tables
            // included.
            default:
                beside.stats.push_back(path);
                break;
            }
        } catch (const std::invalid_argument&) {
            // No statistics table: a team's own table, say, or another list.
        }
    }
    return beside;
}

// Tells the constructor whether the loaded table needs the statistics tables beside it to give a
// list of teams. An unreadable or refused header counts as no.
bool namesNoTeamOfItsOwn(const std::string& fileName) {
    const std::optional<std::vector<std::string>> header = headerRow(fileName);
    if (!header)
        return false;
    try {
        const TableKind kind = mapStatsColumns(*header).kind;
        return kind == TableKind::Fielding || kind == TableKind::Appearances;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// The build's first error, naming the loaded table when it names none.
[[noreturn]] void throwFirstError(std::vector<Finding> findings, const std::string& fileName) {
    for (Finding& finding : findings)
        if (finding.isError()) {
            if (finding.file.empty())
                finding.file = fileName;
            throw FindingError(std::move(finding));
        }
    // Reached only when no finding is an error; the finding then points at the file as a whole,
    // with no line or column.
    throw FindingError(Finding{fileName, 0, 0, {}, Severity::Error, "no team in the table"});
}

} // namespace

// m_fileName is declared before m_beside and so is set first. tablesBeside has to take the member,
// as the parameter has been moved from by then.
StatsTableLoad::StatsTableLoad(std::string fileName)
    : m_fileName(std::move(fileName)), m_beside(tablesBeside<Beside>(m_fileName)) {
    BuildOptions options;
    options.teamsOnly = true;
    SeasonBuilder builder(options);
    readSeasonTable(builder, m_fileName, options);
    // Only for these kinds: read for another table, the neighbours could add teams to the list
    // that the loaded table does not hold.
    if (namesNoTeamOfItsOwn(m_fileName))
        for (const std::string& table : m_beside.stats)
            readSeasonTable(builder, table, options);
    for (const std::string& table : m_beside.teams)
        readSeasonTable(builder, table, options);
    m_teams = teamChoiceLines(builder.teams());
    // With no team to list, buildOne() is called only for its findings, which say why.
    if (m_teams.empty())
        throwFirstError(builder.buildOne().findings, m_fileName);
}

// Each call starts a new builder and takes only the file lists from the constructor, so one load
// can build several teams in turn.
LoadedTeam StatsTableLoad::build(const TeamKey& key) const {
    BuildOptions options;
    options.year = key.year;
    // A key without a team code leaves the option at its default instead of asking for a team with
    // an empty code.
    if (!key.team.empty())
        options.team = key.team;
    SeasonBuilder builder(options);
    LoadedTeam out;
    // This list is both the order of the reads and the order in which the report names the tables.
    out.tables = m_beside.people;
    out.tables.push_back(m_fileName);
    out.tables.insert(out.tables.end(), m_beside.stats.begin(), m_beside.stats.end());
    out.tables.insert(out.tables.end(), m_beside.teams.begin(), m_beside.teams.end());
    for (const std::string& table : out.tables)
        readSeasonTable(builder, table, options);
    out.team = builder.build(key);
    if (!out.team.ok())
        throwFirstError(std::move(out.team.findings), m_fileName);
    return out;
}

std::string loadedTeamReport(const LoadedTeam& loaded) {
    std::string text = "Built ";
    // One key gives one line, so the report names the team just as the list showed it.
    for (const TeamChoiceLine& line : teamChoiceLines({loaded.team.key}))
        text += line.text;
    text += " from ";
    std::string folder;
    for (std::size_t i = 0; i < loaded.tables.size(); ++i) {
        const std::string& table = loaded.tables[i];
        const std::size_t start = nameStart(table);
        // Three tables read as "A, B and C": a comma before the second, "and" before the last.
        if (i > 0)
            text += i + 1 == loaded.tables.size() ? " and " : ", ";
        text += table.substr(start);
        // Each pass overwrites the folder; the tables of a build share one, so the last stands for
        // all.
        folder = table.substr(0, start);
    }
    if (!folder.empty())
        text += " in " + folder;
    text += ".";

    std::vector<const Finding*> warnings;
    for (const Finding& finding : loaded.team.findings)
        if (finding.severity == Severity::Warning)
            warnings.push_back(&finding);
    if (warnings.empty())
        return text;
    text += "\n\n" + std::to_string(warnings.size()) +
            (warnings.size() == 1 ? " warning:" : " warnings:");
    // The heading gives the full count while the list stops at the bound: 23 warnings show 20
    // lines and then "... and 3 more".
    for (std::size_t i = 0; i < warnings.size() && i < kReportedWarnings; ++i)
        text += "\n" + formatFinding(*warnings[i]);
    if (warnings.size() > kReportedWarnings)
        text += "\n... and " + std::to_string(warnings.size() - kReportedWarnings) + " more";
    return text;
}

} // namespace zub
