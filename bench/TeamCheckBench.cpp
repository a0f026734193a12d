// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team check beside its floors: the file read and checked as the tool
// does it (checkTeamFile, each finding formatted into one buffer) against a
// plain read of the same bytes, timed in the same iterations (x_floor, at
// most 3), and the peak memory of a process that reads and checks it
// against the file's size (x_file, at most 1.2). The same for a file of one
// line of 256 MiB, which the check reads piece by piece: its memory does
// not grow with the line (x_file near 0).
#include "BenchSupport.h"

#include "TeamCheck.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

// A team header line followed by a quarter gigabyte without a line end.
std::string longLineFile() {
    const std::string path = files->folder() + "/long-line.dat";
    if (::access(path.c_str(), F_OK) == 0)
        return path;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path);
    const std::string piece(1 << 20, 'x');
    bool ok = ::write(fd, "*N E1984 CUBS", 13) == 13;
    for (int i = 0; i < 256 && ok; ++i)
        ok = ::write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
    ::close(fd);
    if (!ok)
        throw std::runtime_error("cannot write " + path);
    return path;
}

enum class Input { Blank, Large, LongLine };

std::string pathOf(Input input) {
    switch (input) {
    case Input::Blank:
        return files->blankFile();
    case Input::Large:
        return files->largeFile();
    case Input::LongLine:
        break;
    }
    return longLineFile();
}

void checkTeam(benchmark::State& state, Input input) {
    const std::string path = pathOf(input);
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

void checkPeakMemory(benchmark::State& state, Input input) {
    const std::string path = pathOf(input);
    for (auto _ : state) {
        state.counters["empty_child_MiB"] = checkPeakMiB("none", path);
        state.counters["floor_peak_MiB"] = checkPeakMiB("floor", path);
        state.counters["check_peak_MiB"] = checkPeakMiB("check", path);
    }
    reportPeakOverFile(state, path, state.counters["check_peak_MiB"],
                       state.counters["empty_child_MiB"]);
}

void registerAll() {
    for (const auto& [name, input] : {std::pair{"CheckPeakMemory/1M_lines", Input::Large},
                                      std::pair{"CheckPeakMemory/256MiB_line", Input::LongLine}})
        benchmark::RegisterBenchmark(name, checkPeakMemory, input)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckTeamFile/blank", checkTeam, Input::Blank)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CheckTeamFile/256MiB_line", checkTeam, Input::LongLine)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckTeamFile/1M_lines", checkTeam, Input::Large)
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
