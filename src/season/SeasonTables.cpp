// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonTables.h"

#include "AsciiText.h"
#include "CsvReader.h"
#include "Errors.h"
#include "FindingError.h"
#include "StatsNumbers.h"
#include "TableRowQueue.h"
#include "Utf8Path.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace zub {

void addSeasonRow(SeasonBuilder& builder, const std::string& fileName, std::size_t row,
                  CsvRow fields) {
    if (row == 1) {
        try {
            builder.beginTable(fileName, std::vector<std::string>(fields.begin(), fields.end()));
        } catch (const std::invalid_argument& refused) {
            throw FindingError(Finding{fileName, 0, 0, {}, Severity::Error, refused.what()});
        }
        return;
    }
    builder.addRow(fields, static_cast<long>(row));
}

namespace {

std::string_view trimmedField(std::string_view text) {
    return trimmed(text, " \t");
}

// For a list of the teams alone: a row of a team already known, with all
// that a list takes of it (a player, the league, the division), adds
// nothing, and is passed over unsplit. A row whose year is not a year goes
// on, as in the build.
CsvRowFilter teamsFilter(const StatsColumns& columns) {
    const Stat looked[] = {Stat::Year, Stat::Team,
                           columns.has(Stat::PlayerId) ? Stat::PlayerId : Stat::Name, Stat::League,
                           Stat::Division};
    CsvRowFilter filter;
    for (Stat stat : looked)
        if (columns.has(stat))
            filter.columns.push_back(static_cast<std::size_t>(columns.at(stat)));
    std::sort(filter.columns.begin(), filter.columns.end());
    filter.columns.erase(std::unique(filter.columns.begin(), filter.columns.end()),
                         filter.columns.end());
    // Where each looked-at field stands among those the scan hands on.
    std::array<int, std::size(looked)> place{};
    for (std::size_t i = 0; i < std::size(looked); ++i)
        place[i] = columns.has(looked[i])
                       ? static_cast<int>(
                             std::lower_bound(filter.columns.begin(), filter.columns.end(),
                                              static_cast<std::size_t>(columns.at(looked[i]))) -
                             filter.columns.begin())
                       : -1;
    // The teams seen whole so far, by year and team as the table writes them.
    auto known = std::make_shared<std::set<std::pair<int, std::string>, std::less<>>>();
    filter.mayWant = [place, known](std::span<const std::string_view> fields) {
        const auto at = [&](std::size_t i) {
            return place[i] < 0 ? std::string_view() : trimmedField(fields[place[i]]);
        };
        int year = 0;
        if (place[0] >= 0) {
            const std::optional<int> read = readYear(at(0));
            if (!read)
                return true;
            year = *read;
        }
        std::pair<int, std::string> key{year, std::string(at(1))};
        if (known->contains(key))
            return false;
        const bool whole =
            !at(2).empty() && (place[3] < 0 || !at(3).empty()) && (place[4] < 0 || !at(4).empty());
        if (whole)
            known->insert(std::move(key));
        return true;
    };
    return filter;
}

// The rows of a statistics table the builder turns away without a word, as
// its first tests do: a year that is another than the one chosen, then a team
// other than the one chosen. A row whose year is not a year goes on, for the
// warning that says so.
std::optional<CsvRowFilter> rowFilter(CsvRow header, const BuildOptions& options) {
    StatsColumns columns;
    try {
        columns = mapStatsColumns(std::vector<std::string>(header.begin(), header.end()));
    } catch (const std::invalid_argument&) {
        return std::nullopt; // the builder refuses the header, saying why
    }
    if (columns.kind == TableKind::People)
        return std::nullopt;
    if (options.teamsOnly && !options.year && !options.team)
        return columns.kind == TableKind::Teams ? std::nullopt
                                                : std::optional(teamsFilter(columns));
    const bool byYear = options.year && columns.has(Stat::Year);
    const bool byTeam = options.team && columns.has(Stat::Team);
    if (!byYear && !byTeam)
        return std::nullopt;
    // The year is looked at whenever the table has one: a row whose year is
    // not a year is warned about before its team is looked at.
    const int yearColumn = columns.at(Stat::Year);
    const int teamColumn = byTeam ? columns.at(Stat::Team) : -1;
    CsvRowFilter filter;
    for (int column : {std::min(yearColumn, teamColumn), std::max(yearColumn, teamColumn)})
        if (column >= 0 && (filter.columns.empty() || filter.columns[0] != std::size_t(column)))
            filter.columns.push_back(static_cast<std::size_t>(column));
    const auto at = [&](int column) -> std::size_t {
        return filter.columns[0] == static_cast<std::size_t>(column) ? 0 : 1;
    };
    const std::size_t yearAt = yearColumn >= 0 ? at(yearColumn) : 0;
    const std::size_t teamAt = byTeam ? at(teamColumn) : 0;
    const std::optional<int> year = options.year;
    const std::string team = byTeam ? *options.team : std::string();
    filter.mayWant = [=](std::span<const std::string_view> fields) {
        if (yearColumn >= 0) {
            const std::optional<int> read = readYear(trimmedField(fields[yearAt]));
            if (!read)
                return true;
            if (year && *read != *year)
                return false;
        }
        return !byTeam || sameIgnoringCase(trimmedField(fields[teamAt]), team);
    };
    return filter;
}

// One step of a build's reading, in the order the build takes them: a table
// to read, a table passed over with a note, or the error that stops the
// reading there.
struct TableStep {
    std::string file;
    std::string note; // why the file is passed over
    std::exception_ptr error;

    bool reads() const { return !error && note.empty(); }
};

// A table's rows in batches of about this many bytes, and at most this
// many held for a table read ahead of the one being added.
constexpr std::size_t kBatchBytes = 256 << 10;
constexpr std::size_t kMostHeld = 16 << 20;

// Reads one table into its queue, on the thread that runs it.
void readIntoQueue(const std::string& fileName, const BuildOptions& options, TableRowQueue& queue) {
    RowBatch batch;
    std::exception_ptr error;
    try {
        readCsvFile(
            fileName,
            [&](std::size_t row, CsvRow fields) {
                batch.add(row, fields);
                if (batch.bytes() >= kBatchBytes)
                    queue.push(std::exchange(batch, RowBatch()));
            },
            [&](CsvRow header) { return rowFilter(header, options); });
    } catch (const TableRowQueue::Stopped&) {
        return;
    } catch (...) {
        error = std::current_exception();
    }
    // The rows before an error are added before it is thrown.
    try {
        if (!batch.empty())
            queue.push(std::move(batch));
    } catch (const TableRowQueue::Stopped&) {
        return;
    }
    queue.finish(error);
}

// The tables read on as many threads as there are tables and cores, and
// added to the build one after another in their order: the build is the
// one a read of one table after another makes, whichever thread ends first.
// The threads claim the tables in their order, so the one being added has
// always been claimed.
class ParallelTables {
public:
    ParallelTables(const std::vector<TableStep>& steps, const BuildOptions& options,
                   std::size_t threads)
        : m_steps(steps), m_options(options) {
        for (const TableStep& step : steps)
            if (step.reads())
                m_queues.push_back(std::make_unique<TableRowQueue>(kMostHeld));
        for (std::size_t i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    }
    ~ParallelTables() {
        for (const auto& queue : m_queues)
            queue->stop();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    ParallelTables(const ParallelTables&) = delete;
    ParallelTables& operator=(const ParallelTables&) = delete;

    void addTo(SeasonBuilder& builder) {
        RowBatch batch;
        std::size_t table = 0;
        for (const TableStep& step : m_steps) {
            if (step.error)
                std::rethrow_exception(step.error);
            if (!step.reads()) {
                builder.noteTable(step.file, Severity::Note, step.note);
                continue;
            }
            TableRowQueue& queue = *m_queues[table++];
            while (queue.pop(batch))
                batch.each([&](std::size_t row, CsvRow fields) {
                    addSeasonRow(builder, step.file, row, fields);
                });
            builder.endTable();
        }
    }

private:
    void work() {
        std::vector<const std::string*> files;
        for (const TableStep& step : m_steps)
            if (step.reads())
                files.push_back(&step.file);
        for (std::size_t i; (i = m_next.fetch_add(1)) < files.size();)
            readIntoQueue(*files[i], m_options, *m_queues[i]);
    }

    const std::vector<TableStep>& m_steps;
    const BuildOptions& m_options;
    std::vector<std::unique_ptr<TableRowQueue>> m_queues;
    std::atomic<std::size_t> m_next{0};
    std::vector<std::thread> m_threads;
};

SeasonBuilder readSteps(const std::vector<TableStep>& steps, const BuildOptions& options) {
    SeasonBuilder builder(options);
    const std::size_t tables = static_cast<std::size_t>(
        std::count_if(steps.begin(), steps.end(), [](const TableStep& s) { return s.reads(); }));
    const std::size_t threads =
        std::min<std::size_t>(tables, std::max(1u, std::thread::hardware_concurrency()));
    if (threads >= 2) {
        ParallelTables(steps, options, threads).addTo(builder);
        return builder;
    }
    for (const TableStep& step : steps) {
        if (step.error)
            std::rethrow_exception(step.error);
        if (step.reads())
            readSeasonTable(builder, step.file, options);
        else
            builder.noteTable(step.file, Severity::Note, step.note);
    }
    return builder;
}

} // namespace

SeasonBuilder readSeasonTables(const std::vector<std::string>& tables, const std::string& people,
                               const BuildOptions& options) {
    std::vector<TableStep> steps;
    if (!people.empty())
        steps.push_back({people, {}, {}});
    for (const std::string& table : tables)
        steps.push_back({table, {}, {}});
    return readSteps(steps, options);
}

namespace {

// The CSV files of a folder, by name.
std::vector<std::string> tablesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(pathOf(folder), error)) {
        std::error_code ignored;
        const std::string name = utf8Of(entry.path().filename());
        if (entry.is_regular_file(ignored) && name.size() > 4 && endsWithIgnoringCase(name, ".csv"))
            out.push_back(utf8Of(entry.path()));
    }
    if (error)
        throw Error("Cannot read folder " + folder, error.message());
    std::sort(out.begin(), out.end());
    return out;
}

// A table's header, or none where the file cannot be read that far: its
// read then says why, in its turn.
std::optional<std::vector<std::string>> headerOf(const std::string& file) {
    try {
        return readCsvHeader(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A folder's steps: its statistics tables by name, then its people tables,
// so that they keep the names of all their players and no others; a file
// that is no statistics table is passed over with a note.
void addFolderSteps(const std::string& folder, std::vector<TableStep>& steps) {
    std::vector<std::string> later;
    for (const std::string& file : tablesIn(folder)) {
        const std::optional<std::vector<std::string>> header = headerOf(file);
        if (!header) {
            steps.push_back({file, {}, {}});
            continue;
        }
        try {
            if (mapStatsColumns(*header).kind == TableKind::People)
                later.push_back(file);
            else
                steps.push_back({file, {}, {}});
        } catch (const std::invalid_argument& refused) {
            steps.push_back({file, refused.what(), {}});
        }
    }
    for (const std::string& file : later)
        steps.push_back({file, {}, {}});
}

} // namespace

SeasonBuilder readSeasonPaths(const std::vector<std::string>& paths, const std::string& people,
                              const BuildOptions& options) {
    std::vector<TableStep> steps;
    if (!people.empty())
        steps.push_back({people, {}, {}});
    for (const std::string& path : paths) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(pathOf(path), ignored)) {
            steps.push_back({path, {}, {}});
            continue;
        }
        try {
            addFolderSteps(path, steps);
        } catch (...) {
            // The reading stops here, after the tables before.
            steps.push_back({{}, {}, std::current_exception()});
            break;
        }
    }
    return readSteps(steps, options);
}

void readSeasonTable(SeasonBuilder& builder, const std::string& fileName,
                     const BuildOptions& options) {
    readCsvFile(
        fileName,
        [&](std::size_t row, CsvRow fields) { addSeasonRow(builder, fileName, row, fields); },
        [&](CsvRow header) { return rowFilter(header, options); });
    builder.endTable();
}

} // namespace zub
