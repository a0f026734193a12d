// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team diff beside its floors: the 1,000,000-line file compared with an
// edited copy by diffTeamFiles (what the command calls) against plain reads
// of both files, timed in the same iterations (x_floor, at most 3), and the
// peak memory of a process that compares them against the two files' size
// (x_files, at most 1.2).
#include "BenchSupport.h"

#include "TeamSource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zub::bench {
namespace {

std::unique_ptr<BenchFiles> files;
std::string editedFile;

// The large file as a user's edits leave it: a value changed near the top
// and in the last line, a line moved from near the top to near the end with
// its slot, a player removed and one added in the middle. Made by a child
// process, so that this one stays small for the memory counters.
void writeEditedCopy(const std::string& from, const std::string& to) {
    const std::string bytes = fileBytes(from);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    lines[1].replace(43, 3, " 20");
    const std::string moved = lines[10];
    lines.erase(lines.begin() + 10);
    lines.insert(lines.end() - 2, moved);
    lines.erase(lines.begin() + 500'000);
    std::string added = lines[700'000];
    added.replace(9, 18, "Newcomer, A       ");
    lines.insert(lines.begin() + 700'000, added);
    lines.back().replace(75, 5, "156-4");
    std::string edited;
    edited.reserve(bytes.size() + 100);
    for (const std::string& line : lines)
        edited += line + "\r\n";
    plainWrite(to, edited, false);
}

std::size_t compare(const std::string& a, const std::string& b) {
    std::size_t bytes = 0;
    const std::size_t findings =
        diffTeamFiles(a, b, [&](const DiffFinding& finding) { bytes += finding.text.size(); });
    benchmark::DoNotOptimize(bytes);
    return findings;
}

void diffTeam(benchmark::State& state, bool large) {
    const std::string a = large ? files->largeFile() : files->blankFile();
    const std::string b = large ? editedFile : files->blankFile() + ".edited";
    state.counters["findings"] = static_cast<double>(compare(a, b));
    SideBySide timing({"floor"});
    for (auto _ : state)
        timing.iteration(state, {[&] {
                             plainRead(a);
                             plainRead(b);
                         }},
                         [&] { compare(a, b); });
    timing.report(state);
}

constexpr const char kChildFlag[] = "--zub-diff-child";

// Peak resident memory of a fresh process of this program that reads both
// files ("floor"), compares them ("diff") or does nothing ("none"), in MiB.
double diffPeakMiB(const char* what) {
    return childPeakMiB("/proc/self/exe", {kChildFlag, what, files->largeFile(), editedFile});
}

void diffPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = diffPeakMiB("none");
        state.counters["floor_peak_MiB"] = diffPeakMiB("floor");
        state.counters["diff_peak_MiB"] = diffPeakMiB("diff");
    }
    const double both = fileMiB(files->largeFile()) + fileMiB(editedFile);
    state.counters["files_MiB"] = both;
    state.counters["x_files"] =
        (state.counters["diff_peak_MiB"] - state.counters["empty_child_MiB"]) / both;
}

void registerAll() {
    editedFile = files->folder() + "/large-edited.dat";
    if (childPeakMiB("/proc/self/exe", {kChildFlag, "copy", files->largeFile(), editedFile}) < 0)
        throw std::runtime_error("cannot write " + editedFile);
    // The blank roster against itself with one value: the small end.
    std::string blank = fileBytes(files->blankFile());
    blank.replace(blank.find("\r\n01") + 2 + 43, 3, " 20");
    plainWrite(files->blankFile() + ".edited", blank, false);

    benchmark::RegisterBenchmark("DiffPeakMemory/1M_lines", diffPeakMemory)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DiffTeamFiles/blank", diffTeam, false)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DiffTeamFiles/1M_lines", diffTeam, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(1.0)
        ->MinTime(3.0);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[0]) == zub::bench::kChildFlag) {
        const std::string what = argv[1];
        if (what == "floor") {
            zub::bench::plainRead(argv[2]);
            zub::bench::plainRead(argv[3]);
        } else if (what == "diff") {
            zub::bench::compare(argv[2], argv[3]);
        } else if (what == "copy") {
            zub::bench::writeEditedCopy(argv[2], argv[3]);
        }
        return 0;
    }
    return zub::bench::runBenchmarks(argc, argv, zub::bench::files, zub::bench::registerAll);
}
