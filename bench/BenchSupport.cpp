// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "BenchSupport.h"

#include "BlankRoster.h"
#include "LineList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zub::bench {

namespace {

// write may accept fewer bytes than it was given, so the loop moves on by what was taken until
// nothing is left. A size of zero makes no call at all, which lets callers pass an empty last
// chunk.
void writeOrThrow(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            throw std::runtime_error("benchmark file write failed");
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void writeFile(const std::string& path, const std::string& bytes) {
    plainWrite(path, bytes, false);
}

// A batter line with values in every column, 98 characters; the slot number
// and a counter in the name make the lines differ.
std::string teamLikeLine(int index) {
    // The text is padded to 98 characters, and the later replacements put in as many characters as
    // they take out, so the length and the columns stay fixed.
    std::string line = "01     8 Player Name       512 143  28   4  19  61  88  77 R  12  5  3 "
                       "141  98-C  12-1   3-2   1-7";
    line.resize(98, ' ');
    // Slots run from 01 to 34 and start over: index 33 gives 34 and index 34 gives 01 again.
    const std::string slot = twoDigitSlot(index % 34 + 1);
    line.replace(0, 2, slot);
    const std::string number = std::to_string(index);
    // Column 16 is where "Name" starts. Index 12 turns it into "12me", and the largest index,
    // 999999, covers the word and two of the blanks after it, stopping short of the numbers.
    line.replace(16, number.size(), number);
    return line;
}

} // namespace

BenchFiles::BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zub-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name only after this
    // call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make the benchmark folder");
    m_folder = pattern;
    m_blankFile = m_folder + "/blank.dat";
    m_largeFile = m_folder + "/large.dat";

    LineList blank;
    buildBlankRoster(blank, "DEF");
    std::string bytes;
    // Each line gets CR LF, the same line end as in the large file; plainReadAndSplit takes both
    // characters off again.
    for (const std::string& line : blank.lines())
        bytes += line + "\r\n";
    writeFile(m_blankFile, bytes);

    // Written in pieces, so this process stays small for the memory counters.
    const int fd = ::open(m_largeFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + m_largeFile);
    std::string chunk;
    for (int i = 0; i < kLargeLineCount; ++i) {
        chunk += teamLikeLine(i);
        chunk += "\r\n";
        // A line is 100 bytes with its CR LF, so a chunk goes out after 10,486 lines, at 1,048,600
        // bytes. The text held never grows much past a megabyte, though the file comes to
        // 100,000,000 bytes.
        if (chunk.size() >= (1 << 20)) {
            writeOrThrow(fd, chunk.data(), chunk.size());
            chunk.clear();
        }
    }
    // The lines left since the last full chunk, here 3,830 of them.
    writeOrThrow(fd, chunk.data(), chunk.size());
    ::close(fd);
}

const std::string& BenchFiles::lineEndsFile() {
    if (m_lineEndsFile.empty()) {
        const std::string path = m_folder + "/line-ends.dat";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + path);
        const std::string chunk(1 << 20, '\r');
        // 95 full chunks of 1,048,576 bytes, then a last piece of 385,280, make up the
        // 100,000,000.
        for (std::size_t left = kLineEndCount; left > 0;) {
            const std::size_t n = std::min(left, chunk.size());
            writeOrThrow(fd, chunk.data(), n);
            left -= n;
        }
        ::close(fd);
        // Set only once the file is complete: the empty member is what marks it as not yet made,
        // so a write that throws leaves the next call to start over.
        m_lineEndsFile = path;
    }
    return m_lineEndsFile;
}

BenchFiles::~BenchFiles() {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string fileBytes(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    char buffer[1 << 16];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

std::size_t plainRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        throw std::runtime_error("cannot open " + path);
    // One byte more than the file holds, so the last read still has room and ends the loop by
    // meeting the end of the file. An empty file also gets a real buffer this way.
    const std::size_t size = static_cast<std::size_t>(st.st_size) + 1;
    const auto data = std::make_unique_for_overwrite<char[]>(size);
    std::size_t total = 0;
    for (ssize_t n;
         (n = ::read(fd, data.get() + total, std::min<std::size_t>(1 << 20, size - total))) > 0;)
        total += static_cast<std::size_t>(n);
    ::close(fd);
    // Keeps the compiler from treating the buffer as unused and dropping work that the benchmark
    // is meant to time.
    benchmark::DoNotOptimize(data.get());
    return total;
}

std::vector<std::string> plainReadAndSplit(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        throw std::runtime_error("cannot open " + path);
    const auto size = static_cast<std::size_t>(st.st_size);
    auto data = std::make_unique_for_overwrite<char[]>(size);
    if (::read(fd, data.get(), size) != static_cast<ssize_t>(size))
        throw std::runtime_error("short read of " + path);
    ::close(fd);

    std::vector<std::string> lines;
    const char* p = data.get();
    const char* end = p + size;
    while (p < end) {
        const void* hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        // A last line without LF runs to the end of the data.
        const char* lf = hit ? static_cast<const char*>(hit) : end;
        // The lf > p test keeps an empty line from looking at the byte before its own start. Only
        // a CR directly before the LF, or before the end of the data, is dropped; others stay in
        // the line.
        const char* lineEnd = lf > p && lf[-1] == '\r' ? lf - 1 : lf;
        lines.emplace_back(p, static_cast<std::size_t>(lineEnd - p));
        // Stepping past a final LF reaches end and stops the loop, so "a\r\nb\r\n" gives two lines
        // and no empty third.
        p = lf < end ? lf + 1 : end;
    }
    return lines;
}

void plainWrite(const std::string& path, const std::string& bytes, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path);
    writeOrThrow(fd, bytes.data(), bytes.size());
    // Without sync the bytes may still be in the system's cache when the call returns, so the two
    // settings time different things.
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

int runBenchmarks(int argc, char** argv, std::unique_ptr<BenchFiles>& files,
                  const std::function<void()>& registerAll) {
    // Initialize takes the flags it knows out of argv; whatever remains is what the next check
    // reports.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made after the flags are checked, so a mistyped flag costs no file writing, and before
    // registerAll, which may need the paths.
    files = std::make_unique<BenchFiles>();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    files.reset();
    return 0;
}

double fileMiB(const std::string& path) {
    return static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

void reportPeakOverFile(benchmark::State& state, const std::string& path, double peakMiB,
                        double emptyMiB) {
    const double file = fileMiB(path);
    state.counters["file_MiB"] = file;
    // With a peak of 250 MiB, an empty process at 50 and a file of 100, x_file is 2.
    state.counters["x_file"] = (peakMiB - emptyMiB) / file;
}

double childPeakMiB(const std::string& program, const std::vector<std::string>& argv) {
    // posix_spawnp wants writable char pointers, hence the copy. The pointers lead into these
    // strings, so args must not change until the spawn is done.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, pointers.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    // A child ended by a signal counts as failed too, since its peak would describe an unfinished
    // run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

SideBySide::SideBySide(std::vector<std::string> floorNames)
    : m_names(std::move(floorNames)), m_floors(m_names.size()) {}

namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// CPU time of the children waited for so far.
double childrenCpu() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

// The wall clock is read innermost, so its time leaves out the CPU clock calls around it. Both CPU
// readings are running totals, and the lap's share is their difference; a nanosecond part that
// goes down evens out, as 1.9 s to 2.1 s gives 1 - 0.8 = 0.2.
SideBySide::Total SideBySide::lap(const std::function<void()>& work) {
    timespec cpu0, cpu1;
    const double children0 = childrenCpu();
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
    const auto wall0 = std::chrono::steady_clock::now();
    work();
    const auto wall1 = std::chrono::steady_clock::now();
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
    const double children1 = childrenCpu();
    return {std::chrono::duration<double>(wall1 - wall0).count(),
            static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) +
                static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9 + children1 - children0};
}

void SideBySide::iteration(benchmark::State& state,
                           const std::vector<std::function<void()>>& floors,
                           const std::function<void()>& measured) {
    std::vector<Lap> laps;
    // An empty prepare marks a lap with nothing to set up; the other overload tests for it before
    // calling.
    for (const std::function<void()>& floor : floors)
        laps.push_back({{}, floor});
    iteration(state, laps, {{}, measured});
}

void SideBySide::iteration(benchmark::State& state, const std::vector<Lap>& floors,
                           const Lap& measured) {
    auto runMeasured = [&] {
        if (measured.prepare)
            measured.prepare();
        const Total t = lap(measured.work);
        m_measured.wall += t.wall;
        m_measured.cpu += t.cpu;
        state.SetIterationTime(t.wall);
    };
    if (m_measuredFirst)
        runMeasured();
    // Floors are matched to their names by position, so the caller must pass them in the
    // constructor's order and no more of them than there are names.
    for (std::size_t i = 0; i < floors.size(); ++i) {
        if (floors[i].prepare)
            floors[i].prepare();
        const Total t = lap(floors[i].work);
        m_floors[i].wall += t.wall;
        m_floors[i].cpu += t.cpu;
    }
    if (!m_measuredFirst)
        runMeasured();
    // The turn is kept in the object, so one SideBySide has to serve all iterations of a benchmark
    // for the order to alternate.
    m_measuredFirst = !m_measuredFirst;
}

void SideBySide::report(benchmark::State& state) const {
    state.counters["cpu"] = benchmark::Counter(m_measured.cpu, benchmark::Counter::kAvgIterations);
    // Times are shown per iteration, but ratios are taken between totals, where the iteration
    // count cancels out. Over 100 iterations, 3 s measured against a 2 s floor shows 0.02 for the
    // floor and 1.5 for the ratio. A floor with no time recorded gets no ratio, which avoids
    // dividing by zero.
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        const Total& floor = m_floors[i];
        state.counters[m_names[i]] =
            benchmark::Counter(floor.wall, benchmark::Counter::kAvgIterations);
        if (floor.wall > 0)
            state.counters["x_" + m_names[i]] = m_measured.wall / floor.wall;
        if (floor.cpu > 0)
            state.counters["x_" + m_names[i] + "_cpu"] = m_measured.cpu / floor.cpu;
    }
}

void writeOwnPeak(const std::string& path) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number follows the six characters of "VmHWM:"; stol skips the blanks before it and stops
    // at the unit behind it.
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            std::ofstream(path) << std::stol(line.substr(6));
}

long ownPeakKiB(const std::string& path) {
    // Stays -1 when the file is missing or empty, since the extraction then leaves the value
    // alone.
    long kib = -1;
    std::ifstream(path) >> kib;
    return kib;
}

} // namespace zub::bench
