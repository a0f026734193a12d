// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the team file benchmarks share: the files they read and write, the
// floors (plain reads and writes of the same bytes) and the ratio counters.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zub::bench {

// A fresh folder holding the blank roster's file and a generated file of
// 1,000,000 team-like lines of 98 characters; removed again on destruction.
class BenchFiles {
public:
    static constexpr int kLargeLineCount = 1'000'000;

    BenchFiles();
    ~BenchFiles();
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    const std::string& folder() const { return m_folder; }
    const std::string& blankFile() const { return m_blankFile; }
    const std::string& largeFile() const { return m_largeFile; }
    // 100,000,000 CRs: the most lines a file of its size can hold. Written
    // when first asked for.
    static constexpr int kLineEndCount = 100'000'000;
    const std::string& lineEndsFile();

private:
    std::string m_folder;
    std::string m_blankFile;
    std::string m_largeFile;
    std::string m_lineEndsFile;
};

// The main of a benchmark program over the files: reads Google Benchmark's
// flags (1 for one it does not know), makes the files in `files`, lets
// `registerAll` prepare its inputs and register the benchmarks, runs them and
// removes the files again.
int runBenchmarks(int argc, char** argv, std::unique_ptr<BenchFiles>& files,
                  const std::function<void()>& registerAll);

// The whole file in a string, by plain reads.
std::string fileBytes(const std::string& path);

// The file read into a fresh buffer of its size, a megabyte a call, as the
// editor reads it: the floor of any load. Gives the number of bytes read.
std::size_t plainRead(const std::string& path);

// The read floor of the old line list: the file read with one read, then split at LF with the CR
// before it dropped: the least any reader of these files has to do.
std::vector<std::string> plainReadAndSplit(const std::string& path);

// The write floor: the bytes written with one write into an emptied file,
// optionally followed by fsync.
void plainWrite(const std::string& path, const std::string& bytes, bool sync);

// Runs `program` (a path, or a name looked up in PATH) with `argv` (argv[0]
// first) as a fresh process and waits for it. Gives its peak resident memory
// (ru_maxrss) in MiB, or -1 when it could not start or did not exit with 0.
// A process spawned, not forked, shares none of this one's heap.
// The process's own high-water mark (VmHWM, KiB) into `path`, and read back
// from it: ru_maxrss starts from the spawning process's peak, which hides a
// child's peak below it.
void writeOwnPeak(const std::string& path);
long ownPeakKiB(const std::string& path);

double childPeakMiB(const std::string& program, const std::vector<std::string>& argv);

// A file's size in MiB.
double fileMiB(const std::string& path);
// The peak memory counters against a file: file_MiB, and x_file, what a
// process held beyond an empty one (`peakMiB` - `emptyMiB`) over the file's
// size.
void reportPeakOverFile(benchmark::State& state, const std::string& path, double peakMiB,
                        double emptyMiB);

// Times the measured code and its floors in the same iterations, each in
// turn first, so a change in the machine's load or in the heap's state hits
// them alike. The benchmark's time is the measured code's (UseManualTime);
// each floor appears beside it as counters: its own time per iteration
// (e.g. floor) and the measured code's ratio to it in wall time (x_floor)
// and in CPU time (x_floor_cpu), the latter steadier on a busy machine.
class SideBySide {
public:
    explicit SideBySide(std::vector<std::string> floorNames);

    // A lap's CPU time is this process's and that of the children it waited
    // for during the lap (a floor that is another program).
    // Runs every floor and then the measured code, or the measured code first,
    // turn about; sets the iteration time to the measured code's wall time.
    void iteration(benchmark::State& state, const std::vector<std::function<void()>>& floors,
                   const std::function<void()>& measured);

    // Work that must start from a given state: `prepare` brings it there,
    // untimed, before `work` is timed.
    struct Lap {
        std::function<void()> prepare;
        std::function<void()> work;
    };
    void iteration(benchmark::State& state, const std::vector<Lap>& floors, const Lap& measured);
    void report(benchmark::State& state) const;

private:
    struct Total {
        double wall = 0;
        double cpu = 0;
    };
    Total lap(const std::function<void()>& work);

    std::vector<std::string> m_names;
    std::vector<Total> m_floors;
    Total m_measured;
    bool m_measuredFirst = false;
};

} // namespace zub::bench
