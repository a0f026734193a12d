// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Team file reading and writing beside their floors, timed in the same
// iterations: a plain read of the same bytes split at line ends, and a plain
// write of the same bytes (with and without fsync). x_floor is the ratio.
#include "BenchSupport.h"

#include "ReadTeamFile.h"
#include "WriteTeamFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <sys/stat.h>

namespace zub::bench {
namespace {

std::unique_ptr<BenchFiles> files;

struct Input {
    const char* name;
    const std::string& (BenchFiles::*path)() const;
};

const Input kInputs[] = {{"blank", &BenchFiles::blankFile}, {"1M_lines", &BenchFiles::largeFile}};

std::string inputPath(const Input& input) {
    return ((*files).*input.path)();
}

constexpr const char kLoadChildFlag[] = "--zub-load-child";

// What a load child does: "none", "floor" or "team" on the file, then exits.
int runLoadChild(const std::string& what, const std::string& path) {
    if (what == "floor") {
        benchmark::DoNotOptimize(plainRead(path));
    } else if (what == "team") {
        auto lines = readTeamFile(path);
        benchmark::DoNotOptimize(lines);
    }
    return 0;
}

// Peak resident memory of a fresh process of this program that loads the
// file, in MiB; the "none" child is the baseline of an empty process.
double loadPeakMiB(const char* what, const std::string& path) {
    return childPeakMiB("/proc/self/exe", {kLoadChildFlag, what, path});
}

// The floor is the file's text alone: what a load holds beyond it is the
// price of its lines.
void loadPeakMemory(benchmark::State& state, bool lineEnds) {
    const std::string path = lineEnds ? files->lineEndsFile() : files->largeFile();
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = loadPeakMiB("none", path);
        state.counters["floor_peak_MiB"] = loadPeakMiB("floor", path);
        state.counters["load_peak_MiB"] = loadPeakMiB("team", path);
    }
    reportPeakOverFile(state, path, state.counters["load_peak_MiB"],
                       state.counters["empty_child_MiB"]);
    const double load = state.counters["load_peak_MiB"] - state.counters["empty_child_MiB"];
    state.counters["bytes_a_line"] =
        load * 1024 * 1024 / (lineEnds ? BenchFiles::kLineEndCount : BenchFiles::kLargeLineCount);
}

void readTeam(benchmark::State& state, const Input& input) {
    const std::string path = inputPath(input);
    if (readTeamFile(path) != plainReadAndSplit(path)) {
        state.SkipWithError("the lines read differ from a plain split");
        return;
    }
    SideBySide timing({"floor"});
    for (auto _ : state) {
        timing.iteration(state, {[&] { plainRead(path); }}, [&] {
            auto lines = readTeamFile(path);
            benchmark::DoNotOptimize(lines);
        });
    }
    timing.report(state);
}

// The worst case for the lines: 100 MB of CRs, a hundred million lines.
void readLineEnds(benchmark::State& state) {
    const std::string path = files->lineEndsFile();
    SideBySide timing({"floor"});
    for (auto _ : state) {
        timing.iteration(state, {[&] { plainRead(path); }}, [&] {
            auto lines = readTeamFile(path);
            if (lines.size() != BenchFiles::kLineEndCount)
                state.SkipWithError("another number of lines");
        });
    }
    timing.report(state);
}

// The floors: a plain write of the same bytes into an emptied file, and the
// same followed by fsync, which a safe write cannot do without.
void writeTeam(benchmark::State& state, const Input& input) {
    const LineStore lines = readTeamFile(inputPath(input));
    const std::string bytes = fileBytes(inputPath(input));
    const std::string out = files->folder() + "/team-" + input.name + ".dat";
    const std::string floorOut = files->folder() + "/floor-" + input.name + ".dat";
    writeTeamFile(out, lines);
    if (fileBytes(out) != bytes) {
        state.SkipWithError("the written file differs from its floor's bytes");
        return;
    }
    SideBySide timing({"floor", "floor_fsync"});
    for (auto _ : state) {
        timing.iteration(state,
                         {[&] { plainWrite(floorOut, bytes, false); },
                          [&] { plainWrite(floorOut, bytes, true); }},
                         [&] { writeTeamFile(out, lines); });
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    timing.report(state);
}

// Small files run long enough on their own; the large ones get a warm-up
// and a few iterations.
void configure(benchmark::internal::Benchmark* b, const Input& input) {
    b->UseManualTime();
    if (&input == &kInputs[0])
        b->Unit(benchmark::kMicrosecond);
    else
        b->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0)->MinTime(3.0);
}

void registerAll() {
    for (const bool lineEnds : {false, true})
        benchmark::RegisterBenchmark(lineEnds ? "LoadPeakMemory/line_ends"
                                              : "LoadPeakMemory/1M_lines",
                                     loadPeakMemory, lineEnds)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    for (const Input& input : kInputs)
        configure(benchmark::RegisterBenchmark((std::string("ReadTeamFile/") + input.name).c_str(),
                                               readTeam, input),
                  input);
    benchmark::RegisterBenchmark("ReadTeamFile/line_ends", readLineEnds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    for (const Input& input : kInputs)
        configure(benchmark::RegisterBenchmark((std::string("WriteTeamFile/") + input.name).c_str(),
                                               writeTeam, input),
                  input);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[0]) == zub::bench::kLoadChildFlag)
        return zub::bench::runLoadChild(argv[1], argv[2]);
    return zub::bench::runBenchmarks(argc, argv, zub::bench::files, zub::bench::registerAll);
}
