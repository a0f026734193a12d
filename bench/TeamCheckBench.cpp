// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team check beside its floors: the file read and checked as the tool
// does it (checkTeamFile, each finding formatted into one buffer) against a
// plain read of the same bytes, timed in the same iterations (x_floor, at
// most 3), and the peak memory of a process that reads and checks it
// against the file's size (x_file, at most 1.2).
#include "BenchSupport.h"

#include "TeamCheck.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub::bench {
namespace {

std::unique_ptr<BenchFiles> files;

// The whole file in one buffer of its size, read as plainRead reads it.
struct FileText {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

FileText readText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        throw std::runtime_error("cannot open " + path);
    FileText text;
    const auto size = static_cast<std::size_t>(st.st_size) + 1;
    text.data = std::make_unique_for_overwrite<char[]>(size);
    for (ssize_t n; (n = ::read(fd, text.data.get() + text.size,
                                std::min<std::size_t>(1 << 20, size - text.size))) > 0;)
        text.size += static_cast<std::size_t>(n);
    ::close(fd);
    return text;
}

std::size_t readAndCheck(const std::string& path) {
    std::size_t count = 0;
    std::string out;
    checkTeamFile(path, [&](const Finding& finding) {
        out += formatFinding(path, finding);
        out += '\n';
        ++count;
    });
    benchmark::DoNotOptimize(out.data());
    return count;
}

void checkTeam(benchmark::State& state, bool large) {
    const std::string path = large ? files->largeFile() : files->blankFile();
    state.counters["findings"] = static_cast<double>(readAndCheck(path));
    SideBySide timing({"floor"});
    for (auto _ : state)
        timing.iteration(state, {[&] { plainRead(path); }}, [&] { readAndCheck(path); });
    timing.report(state);
}

constexpr const char kChildFlag[] = "--zub-check-child";

// Peak resident memory of a fresh process of this program that reads the
// large file ("floor") or reads and checks it ("check"), or does nothing
// ("none"), in MiB.
double checkPeakMiB(const char* what, const std::string& path) {
    return childPeakMiB("/proc/self/exe", {kChildFlag, what, path});
}

void checkPeakMemory(benchmark::State& state) {
    const std::string path = files->largeFile();
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = checkPeakMiB("none", path);
        state.counters["floor_peak_MiB"] = checkPeakMiB("floor", path);
        state.counters["check_peak_MiB"] = checkPeakMiB("check", path);
    }
    reportPeakOverFile(state, path, state.counters["check_peak_MiB"],
                       state.counters["empty_child_MiB"]);
}

void registerAll() {
    benchmark::RegisterBenchmark("CheckPeakMemory/1M_lines", checkPeakMemory)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckTeamFile/blank", checkTeam, false)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CheckTeamFile/1M_lines", checkTeam, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(1.0)
        ->MinTime(3.0);
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[0]) == zub::bench::kChildFlag) {
        const std::string what = argv[1];
        if (what == "floor")
            benchmark::DoNotOptimize(zub::bench::readText(argv[2]).data.get());
        else if (what == "check")
            zub::bench::readAndCheck(argv[2]);
        return 0;
    }
    return zub::bench::runBenchmarks(argc, argv, zub::bench::files, zub::bench::registerAll);
}
