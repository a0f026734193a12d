// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The season build from a whole databank folder (six tables) as zub-team
// runs it, beside its floors in the same iterations: a bare libcsv read of
// the same six tables, and for every season at once the bare read plus
// writing the same team files through the safe save; and the peak memory of
// a season's build in a fresh process, for a folder four times as long.
#include "BenchSupport.h"
#include "DatabankFolder.h"

#include "CsvReader.h"
#include "LineStore.h"
#include "SeasonTables.h"
#include "TeamCommands.h"
#include "WriteTeamFile.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zub::bench {
namespace {

std::unique_ptr<BenchFiles> files;

// 40 seasons (1,200 team-years, 160,000 rows over the six tables) and 160.
constexpr int kSeasons = 40;
constexpr int kLongSeasons = 160;
constexpr int kYear = 1920;
std::string folderOf(int seasons) {
    return files->folder() + "/databank-" + std::to_string(seasons);
}
std::vector<std::string> tables;

// ---- The work measured, as zub-team does it ----

std::size_t buildSeason(const std::string& folder) {
    const SeasonBuilder builder = readSeasonPaths({folder}, {}, BuildOptions{kYear, {}, false});
    std::size_t lines = 0;
    for (const TeamKey& key : builder.teams()) {
        const BuiltTeam team = builder.build(key);
        if (!team.ok())
            throw std::runtime_error("a team failed");
        lines += team.lines.size();
    }
    return lines;
}

// zub-team build FOLDER -o OUT/: every team of every season written.
void buildEverySeason(const std::string& folder, const std::string& out) {
    std::filesystem::remove_all(out);
    std::ostringstream said, errors;
    BuildRequest request;
    request.tables = {folder};
    request.output = out + "/";
    if (runBuild(request, said, errors) != 0)
        throw std::runtime_error("the build failed: " + errors.str());
}

// ---- Floors ----

// libcsv alone over a file's bytes, in the pieces the reader takes, with
// callbacks that only count.
std::size_t bareLibcsv(const std::string& path) {
    std::size_t fields = 0;
    csv_parser parser;
    if (csv_init(&parser, 0) != 0)
        throw std::bad_alloc();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    const auto onField = [](void*, std::size_t, void* data) { ++*static_cast<std::size_t*>(data); };
    std::vector<char> piece(256 << 10);
    for (ssize_t n; (n = ::read(fd, piece.data(), piece.size())) > 0;)
        csv_parse(&parser, piece.data(), static_cast<std::size_t>(n), onField, nullptr, &fields);
    ::close(fd);
    csv_fini(&parser, onField, nullptr, &fields);
    csv_free(&parser);
    return fields;
}

// The project's CSV reader alone over the six tables, rows dropped: the part
// of the build's time that is the reader's.
std::size_t readerSix() {
    std::size_t rows = 0;
    for (const std::string& table : tables)
        readCsvFile(table, [&](std::size_t, CsvRow) { ++rows; });
    return rows;
}

std::size_t bareSix() {
    std::size_t fields = 0;
    for (const std::string& table : tables)
        fields += bareLibcsv(table);
    return fields;
}

// The same team files written through the safe save, from lines made
// before the lap.
struct TeamFiles {
    std::vector<std::pair<std::string, std::vector<std::string>>> files;
};

TeamFiles teamFilesOf(const std::string& built) {
    TeamFiles out;
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        std::vector<std::string> lines;
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        out.files.emplace_back(entry.path().filename().string(), std::move(lines));
    }
    return out;
}

void writeSame(const TeamFiles& teams, const std::string& out) {
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    for (const auto& [name, lines] : teams.files)
        writeTeamFile(out + "/" + name, LineStore(lines));
}

// ---- Peak memory in a fresh process ----

constexpr const char kChildFlag[] = "--zub-databank-child";

int runChild(const std::string& what, const std::string& folder, const std::string& out) {
    if (what == "season")
        buildSeason(folder);
    else if (what == "every")
        buildEverySeason(folder, out + ".teams");
    writeOwnPeak(out);
    return 0;
}

// ---- Benchmarks ----

void seasonBench(benchmark::State& state) {
    const std::string folder = folderOf(kSeasons);
    if (buildSeason(folder) != 30 * 37) {
        state.SkipWithError("the folder gives no season of 30 teams");
        return;
    }
    SideBySide timing({"libcsv_six", "reader_six"});
    for (auto _ : state)
        timing.iteration(state,
                         {[&] { benchmark::DoNotOptimize(bareSix()); },
                          [&] { benchmark::DoNotOptimize(readerSix()); }},
                         [&] { benchmark::DoNotOptimize(buildSeason(folder)); });
    timing.report(state);
}

void everySeasonBench(benchmark::State& state) {
    const std::string folder = folderOf(kSeasons);
    const std::string out = files->folder() + "/every";
    const std::string same = files->folder() + "/same";
    buildEverySeason(folder, out);
    const TeamFiles teams = teamFilesOf(out);
    if (teams.files.size() != static_cast<std::size_t>(kSeasons * kDatabankTeams)) {
        state.SkipWithError("not a file for every team of every season");
        return;
    }
    SideBySide timing({"libcsv_six_and_save"});
    for (auto _ : state)
        timing.iteration(state, {[&] {
                             benchmark::DoNotOptimize(bareSix());
                             writeSame(teams, same);
                         }},
                         [&] { buildEverySeason(folder, out); });
    timing.report(state);
    state.counters["team_files"] = static_cast<double>(teams.files.size());
}

// A season's build keeps that season's players: its peak is the same for a
// folder four times as long.
void seasonPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_maxrss >= 64 << 10) {
        state.SkipWithError("run before the timed benchmarks, while this process is small");
        return;
    }
    const std::string peak = files->folder() + "/peak.txt";
    const auto child = [&](const char* what, int seasons) {
        if (childPeakMiB("/proc/self/exe", {kChildFlag, what, folderOf(seasons), peak}) < 0)
            throw std::runtime_error("the child failed");
        return static_cast<double>(ownPeakKiB(peak));
    };
    for (auto _ : state) {
        state.counters["own_empty_KiB"] = child("none", kSeasons);
        state.counters["own_40_seasons_KiB"] = child("season", kSeasons);
        state.counters["own_160_seasons_KiB"] = child("season", kLongSeasons);
        // Every season at once keeps every team's totals until it writes
        // them: this one grows with the seasons, shown beside.
        state.counters["every_40_seasons_KiB"] = child("every", kSeasons);
        state.counters["every_160_seasons_KiB"] = child("every", kLongSeasons);
    }
    state.counters["growth_KiB"] =
        state.counters["own_160_seasons_KiB"] - state.counters["own_40_seasons_KiB"];
}

void registerAll() {
    benchmark::RegisterBenchmark("SeasonPeakMemory/40_160_seasons", seasonPeakMemory)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildSeasonFromFolder/40_seasons", seasonBench)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0);
    benchmark::RegisterBenchmark("BuildEverySeason/40_seasons", everySeasonBench)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[0]) == zub::bench::kChildFlag)
        return zub::bench::runChild(argv[1], argv[2], argv[3]);
    using namespace zub::bench;
    return runBenchmarks(argc, argv, files, [] {
        tables = writeDatabankFolder(folderOf(kSeasons), kSeasons);
        writeDatabankFolder(folderOf(kLongSeasons), kLongSeasons);
        registerAll();
    });
}
