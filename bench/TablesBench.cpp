// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team table and the season build as zub-team runs them, beside their
// floors in the same iterations: a plain copy of the same bytes for export
// and import, a plain read, a bare libcsv read and Python's csv module (Debian's
// /usr/bin/python3 by its path) for the build; and the peak memory of each in
// a fresh process.
#include "BattingTable.h"
#include "BenchSupport.h"

#include "CsvReader.h"
#include "ReadTeamFile.h"
#include "SeasonBuilder.h"
#include "SeasonTables.h"
#include "StatsTableLoad.h"
#include "TeamCsv.h"
#include "TeamCsvRow.h"
#include "WriteTeamFile.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub::bench {
namespace {

std::unique_ptr<BenchFiles> files;

// The large team file as a table, written by the export.
std::string teamTable() {
    return files->folder() + "/large.csv";
}

// The batting tables: 100,000 rows (83 seasons) and 400,000 (333).
constexpr int kSmallTable = 100'000;
constexpr int kLargeTable = 400'000;
std::string battingTable(int rows) {
    return files->folder() + "/Batting-" + std::to_string(rows) + ".csv";
}

// The team `zub-team build --year 1950 --team BOS` builds, in both tables.
constexpr int kYear = 1950;
BuildOptions oneTeam() {
    return BuildOptions{kYear, battingTeamId(2), false};
}

// ---- The work measured, as zub-team does it ----

void exportTeam(const std::string& teamFile, const std::string& csvFile) {
    benchmark::DoNotOptimize(writeTeamFileCsv(teamFile, csvFile));
}

void importTeam(const std::string& csvFile, const std::string& teamFile) {
    importTeamCsvFile(csvFile, teamFile);
}

// The table read into the builder as zub-team build reads its tables.
SeasonBuilder readSeason(const std::string& table, const BuildOptions& options) {
    return readSeasonPaths({table}, {}, options);
}

BuiltTeam buildTeam(const std::string& table) {
    return readSeason(table, oneTeam()).buildOne();
}

std::vector<BuiltTeam> buildSeason(const std::string& table) {
    const SeasonBuilder builder = readSeason(table, BuildOptions{kYear, {}, false});
    std::vector<BuiltTeam> built;
    for (const TeamKey& key : builder.teams())
        built.push_back(builder.build(key));
    return built;
}

// ---- Floors ----

// A plain copy: the file read as the editor reads it, then the same bytes
// written into another; `sync`: and put on the disk before it counts as
// written, as the safe save that export and import go through does.
void plainCopy(const std::string& from, const std::string& bytes, const std::string& to,
               bool sync = false) {
    benchmark::DoNotOptimize(plainRead(from));
    plainWrite(to, bytes, sync);
}

struct CsvCounts {
    std::size_t fields = 0;
    std::size_t rows = 0;
};

// libcsv alone over the file's bytes, read in the pieces the reader takes,
// with callbacks that only count.
CsvCounts bareLibcsv(const std::string& path) {
    CsvCounts counts;
    csv_parser parser;
    if (csv_init(&parser, 0) != 0)
        throw std::bad_alloc();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    const auto onField = [](void*, std::size_t, void* data) {
        ++static_cast<CsvCounts*>(data)->fields;
    };
    const auto onRow = [](int, void* data) { ++static_cast<CsvCounts*>(data)->rows; };
    std::vector<char> piece(256 << 10);
    for (ssize_t n; (n = ::read(fd, piece.data(), piece.size())) > 0;)
        csv_parse(&parser, piece.data(), static_cast<std::size_t>(n), onField, onRow, &counts);
    ::close(fd);
    csv_fini(&parser, onField, onRow, &counts);
    csv_free(&parser);
    return counts;
}

// Debian's own Python by its path: a python3 found on PATH may be a version
// manager's shim that costs more to start than the read.
constexpr const char kPython[] = "/usr/bin/python3";

void pythonCsv(const std::string& path) {
    if (childPeakMiB(kPython, {kPython, "-c",
                               "import csv,sys\n"
                               "for r in csv.reader(open(sys.argv[1], newline=\"\")): pass",
                               path}) < 0)
        throw std::runtime_error(std::string(kPython) + " failed to read " + path);
}

// ---- Fresh processes for peak memory ----

constexpr const char kChildFlag[] = "--zub-tables-child";

// What a child does: "none", "export", "import" or "build" from `in` (into
// `out`), then exits.
int runChild(const std::string& what, const std::string& in, const std::string& out) {
    if (what == "export")
        exportTeam(in, out);
    else if (what == "import")
        importTeam(in, out);
    else if (what == "build" && !buildTeam(in).ok())
        return 1;
    if (what == "build" || what == "none")
        writeOwnPeak(out);
    return 0;
}

double peakMiB(const char* what, const std::string& in, const std::string& out) {
    return childPeakMiB("/proc/self/exe", {kChildFlag, what, in, out});
}

// ---- Benchmarks ----

// The generated team file goes into the table as values, as a real team's
// player lines do, not as whole lines, which would spare the field work.
bool exportsAsValues(const std::string& teamFile) {
    const LineStore lines = readTeamFile(teamFile);
    TeamRowKinds kinds;
    std::vector<std::string> row;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        teamLineToRow(lines[i], kinds.next(lines[i]), row);
        if (!row.back().empty())
            return false;
    }
    return true;
}

void exportBench(benchmark::State& state) {
    const std::string team = files->largeFile();
    if (!exportsAsValues(team)) {
        state.SkipWithError("a generated line goes whole into the table");
        return;
    }
    const std::string bytes = fileBytes(team);
    const std::string copy = files->folder() + "/copy.dat";
    SideBySide timing({"copy", "copy_fsync"});
    for (auto _ : state)
        timing.iteration(
            state,
            {[&] { plainCopy(team, bytes, copy); }, [&] { plainCopy(team, bytes, copy, true); }},
            [&] { exportTeam(team, teamTable()); });
    timing.report(state);
    state.counters["file_MiB"] = fileMiB(team);
    state.counters["csv_MiB"] = fileMiB(teamTable());
}

void importBench(benchmark::State& state) {
    const std::string table = teamTable();
    if (!std::filesystem::exists(table))
        exportTeam(files->largeFile(), table);
    const std::string bytes = fileBytes(table);
    const std::string team = files->folder() + "/imported.dat";
    const std::string copy = files->folder() + "/copy.csv";
    // libcsv alone over the table, for where the import's time goes.
    SideBySide timing({"copy", "copy_fsync", "libcsv"});
    for (auto _ : state)
        timing.iteration(state,
                         {[&] { plainCopy(table, bytes, copy); },
                          [&] { plainCopy(table, bytes, copy, true); },
                          [&] { benchmark::DoNotOptimize(bareLibcsv(table)); }},
                         [&] { importTeam(table, team); });
    timing.report(state);
    if (fileBytes(team) != fileBytes(files->largeFile()))
        state.SkipWithError("the imported team differs from the exported one");
}

// A child spawned with this process's memory shares it until it runs the
// program, and its peak then starts from this process's: the peaks are
// measured first, while this process is small.
bool parentIsSmall(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_maxrss < 64 << 10)
        return true;
    state.SkipWithError("run before the timed benchmarks, while this process is small");
    return false;
}

// x_file: (peak - empty process) / team file size. The import reads the
// table the export child wrote.
void peakMemory(benchmark::State& state, const char* what) {
    if (!parentIsSmall(state))
        return;
    const bool exporting = std::string(what) == "export";
    const std::string table = files->folder() + "/peak.csv";
    const std::string in = exporting ? files->largeFile() : table;
    const std::string out = exporting ? table : files->folder() + "/peak.dat";
    if (!exporting && !std::filesystem::exists(table))
        peakMiB("export", files->largeFile(), table);
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = peakMiB("none", in, out);
        state.counters["peak_MiB"] = peakMiB(what, in, out);
    }
    reportPeakOverFile(state, files->largeFile(), state.counters["peak_MiB"],
                       state.counters["empty_child_MiB"]);
}

template <typename Build> void buildBench(benchmark::State& state, Build build) {
    const std::string table = battingTable(kSmallTable);
    const BuiltTeam built = buildTeam(table);
    const CsvCounts counts = bareLibcsv(table);
    if (!built.ok() || built.lines.size() != 37 || counts.rows != kSmallTable + 1 ||
        counts.fields != counts.rows * 22) {
        state.SkipWithError("the batting table gives no team, or has another shape");
        return;
    }
    SideBySide timing({"read", "libcsv", "python_csv"});
    for (auto _ : state)
        timing.iteration(state,
                         {[&] { benchmark::DoNotOptimize(plainRead(table)); },
                          [&] { benchmark::DoNotOptimize(bareLibcsv(table)); },
                          [&] { pythonCsv(table); }},
                         [&] { benchmark::DoNotOptimize(build(table)); });
    timing.report(state);
    state.counters["table_MiB"] = fileMiB(table);
}

void buildOneBench(benchmark::State& state) {
    buildBench(state, buildTeam);
}

void buildSeasonBench(benchmark::State& state) {
    buildBench(state, buildSeason);
    state.counters["teams"] = static_cast<double>(buildSeason(battingTable(kSmallTable)).size());
}

// The Choose a Team list of the whole table, as the window's Load makes it
// before the dialog opens: one read of the table, its teams in the list's
// order and text.
void chooseTeamListBench(benchmark::State& state) {
    const std::string table = battingTable(kSmallTable);
    const std::size_t teams = StatsTableLoad(table).teams().size();
    if (teams < kSmallTable / (kBattingTeams * kBattingRowsPerTeam) * kBattingTeams) {
        state.SkipWithError("the batting table lists too few teams");
        return;
    }
    SideBySide timing({"libcsv"});
    for (auto _ : state)
        timing.iteration(state, {[&] { benchmark::DoNotOptimize(bareLibcsv(table)); }},
                         [&] { benchmark::DoNotOptimize(StatsTableLoad(table).teams().size()); });
    timing.report(state);
    state.counters["teams"] = static_cast<double>(teams);
    state.counters["table_MiB"] = fileMiB(table);
}

// The build keeps one team's totals whatever the table's length: its peak
// is the same for four times the rows.
void buildPeakMemory(benchmark::State& state) {
    if (!parentIsSmall(state))
        return;
    const std::string peak = files->folder() + "/peak.txt";
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = peakMiB("none", battingTable(kSmallTable), peak);
        state.counters["own_empty_KiB"] = static_cast<double>(ownPeakKiB(peak));
        state.counters["peak_100k_MiB"] = peakMiB("build", battingTable(kSmallTable), peak);
        state.counters["own_100k_KiB"] = static_cast<double>(ownPeakKiB(peak));
        state.counters["peak_400k_MiB"] = peakMiB("build", battingTable(kLargeTable), peak);
        state.counters["own_400k_KiB"] = static_cast<double>(ownPeakKiB(peak));
    }
    state.counters["growth_KiB"] = state.counters["own_400k_KiB"] - state.counters["own_100k_KiB"];
}

void registerAll() {
    const auto large = [](benchmark::internal::Benchmark* b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0)->MinTime(3.0);
    };
    for (const char* what : {"export", "import"})
        benchmark::RegisterBenchmark((std::string(what) == "export" ? "ExportPeakMemory/1M_lines"
                                                                    : "ImportPeakMemory/1M_lines"),
                                     peakMemory, what)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildPeakMemory/100k_400k_rows", buildPeakMemory)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    large(benchmark::RegisterBenchmark("ExportTeamCsv/1M_lines", exportBench));
    large(benchmark::RegisterBenchmark("ImportTeamCsv/1M_lines", importBench));
    large(benchmark::RegisterBenchmark("BuildFromTable/100k_rows", buildOneBench));
    large(benchmark::RegisterBenchmark("BuildSeason/100k_rows", buildSeasonBench));
    large(benchmark::RegisterBenchmark("ChooseTeamList/100k_rows", chooseTeamListBench));
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[0]) == zub::bench::kChildFlag)
        return zub::bench::runChild(argv[1], argv[2], argv[3]);
    using namespace zub::bench;
    return runBenchmarks(argc, argv, files, [] {
        writeBattingTable(battingTable(kSmallTable), kSmallTable);
        writeBattingTable(battingTable(kLargeTable), kLargeTable);
        registerAll();
    });
}
