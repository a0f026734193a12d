// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Start-up to the first shown window, timed from outside: a program is
// started and the time runs until the X server reports its first top-level
// window mapped; the program is then ended, and its resident peak is its
// memory. The programs are started in turn, round after round, each first
// in turn, so a change in the machine's load hits them alike:
//
//   bare   a plain Qt window with the same controls (bench/BareWindow.cpp),
//          the floor of the blank start;
//   blank  the editor with the blank roster, the floor of the large start;
//   large  the editor with a 1,000,000-line team file (95.4 MiB);
//   ends   (with --line-ends) the editor with 100 MB of nothing but CRs,
//          100,000,000 empty lines: the most lines for the bytes.
//
// Run through bench/startup.sh, which builds the programs and gives them an
// X server (Xvfb).
#include "BenchSupport.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zub::bench {
namespace {

struct Start {
    double seconds = 0;
    double peakMiB = 0;
};

// Told of every window mapped on the screen.
class MapWatcher {
public:
    MapWatcher() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("no X display (run through bench/startup.sh)");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatcher() { xcb_disconnect(m_connection); }

    void forgetPast() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits for a top-level window to be mapped; false when `pid` ends first
    // or a minute goes by.
    bool waitForMap(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, 100);
        }
        return false;
    }

private:
    xcb_connection_t* m_connection;
};

Start startOnce(MapWatcher& watcher, const std::vector<std::string>& command) {
    std::vector<char*> argv;
    std::vector<std::string> args = command;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    watcher.forgetPast();
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    const bool mapped = watcher.waitForMap(pid);
    const auto t1 = std::chrono::steady_clock::now();
    ::kill(pid, SIGKILL);
    rusage usage{};
    ::wait4(pid, nullptr, 0, &usage);
    if (!mapped)
        throw std::runtime_error(command[0] + " showed no window");
    return {std::chrono::duration<double>(t1 - t0).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The floor of what a large start adds to a blank one: the file read into a
// fresh buffer of its size, as the editor reads it. Done in a child of its
// own, so that this process stays small: a started program's peak memory
// begins at that of the process that starts it.
double readOnce(const std::string& path) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        plainRead(path);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const bool written = ::write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    double seconds = -1;
    const bool read = pid > 0 && ::read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    ::close(channel[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    if (!read)
        throw std::runtime_error("the read floor failed");
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> seconds;
    std::vector<double> peaks;
};

void print(const Series& s) {
    std::printf("%-6s time median %8.1f ms (min %.1f, max %.1f)   peak median %8.1f MiB\n",
                s.name.c_str(), median(s.seconds) * 1000,
                *std::min_element(s.seconds.begin(), s.seconds.end()) * 1000,
                *std::max_element(s.seconds.begin(), s.seconds.end()) * 1000, median(s.peaks));
}

// The ratio of each round's two times: its median and spread.
void printRatio(const char* label, const Series& measured, const Series& floor) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.seconds.size(); ++i)
        ratios.push_back(measured.seconds[i] / floor.seconds[i]);
    std::printf("%-22s x %.2f (rounds: median %.2f, min %.2f, max %.2f)\n", label,
                median(measured.seconds) / median(floor.seconds), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

std::string writeLineEnds(const std::string& folder, std::size_t count) {
    const std::string path = folder + "/line-ends.dat";
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string chunk(1 << 20, '\r');
    // A megabyte at a time, so this process stays small.
    for (std::size_t left = count; left > 0;) {
        const std::size_t n = std::min(left, chunk.size());
        if (out < 0 || ::write(out, chunk.data(), n) != static_cast<ssize_t>(n))
            throw std::runtime_error("cannot write " + path);
        left -= n;
    }
    ::close(out);
    return path;
}

} // namespace
} // namespace zub::bench

int main(int argc, char** argv) {
    using namespace zub::bench;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EDITOR BARE_WINDOW [ROUNDS] [--line-ends]\n", argv[0]);
        return 2;
    }
    const std::string editor = argv[1];
    const std::string bare = argv[2];
    const int rounds = argc > 3 && argv[3][0] != '-' ? std::atoi(argv[3]) : 15;
    const bool lineEnds = std::string(argv[argc - 1]) == "--line-ends";
    try {
        BenchFiles files;
        MapWatcher watcher;
        std::vector<Series> series = {{"bare", {bare}, {}, {}},
                                      {"blank", {editor}, {}, {}},
                                      {"large", {editor, files.largeFile()}, {}, {}}};
        // One start of each first, not counted: the programs come into the
        // page cache.
        for (Series& s : series)
            startOnce(watcher, s.command);
        std::vector<double> reads;
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < series.size(); ++k) {
                Series& s = series[(k + static_cast<std::size_t>(round)) % series.size()];
                const Start start = startOnce(watcher, s.command);
                s.seconds.push_back(start.seconds);
                s.peaks.push_back(start.peakMiB);
            }
            reads.push_back(readOnce(files.largeFile()));
        }
        std::printf("%d rounds, each program once a round, in turn first\n", rounds);
        for (const Series& s : series)
            print(s);
        printRatio("blank / bare", series[1], series[0]);
        printRatio("large / blank", series[2], series[1]);
        std::printf("read   time median %8.1f ms (min %.1f, max %.1f): a plain read of the file\n",
                    median(reads) * 1000, *std::min_element(reads.begin(), reads.end()) * 1000,
                    *std::max_element(reads.begin(), reads.end()) * 1000);
        std::printf("large - blank = %.2f x read\n",
                    (median(series[2].seconds) - median(series[1].seconds)) / median(reads));
        const double file = fileMiB(files.largeFile());
        const double baseline = median(series[1].peaks);
        std::printf("large peak %.1f MiB = %.3f x file (%.1f MiB) + blank peak (%.1f MiB)\n",
                    median(series[2].peaks), (median(series[2].peaks) - baseline) / file, file,
                    baseline);

        if (lineEnds) {
            constexpr std::size_t kEnds = 100'000'000;
            Series ends{"ends", {editor, writeLineEnds(files.folder(), kEnds)}, {}, {}};
            Series blank{"blank", {editor}, {}, {}};
            for (int round = 0; round < 3; ++round) {
                for (Series* s : {&blank, &ends}) {
                    const Start start = startOnce(watcher, s->command);
                    s->seconds.push_back(start.seconds);
                    s->peaks.push_back(start.peakMiB);
                }
            }
            print(ends);
            std::printf("ends: %.2f bytes a line above the blank peak (%zu lines)\n",
                        (median(ends.peaks) - median(blank.peaks)) * 1024 * 1024 / kEnds, kEnds);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
