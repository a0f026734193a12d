// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The team file reader on arbitrary bytes. The lines must be those of a plain
// model of the cutting rules (or the same too-long-line error), whether the
// text is cut whole, fed in pieces cut at places the input chooses, or read
// from a real file; and the lines written out and read again must be the same
// lines, byte for byte.
//
// The input: the text, then (taken from its end) how many cuts and where.

#include "Errors.h"
#include "FuzzCheck.h"
#include "ModelLines.h"
#include "ReadTeamFile.h"
#include "TeamFileRead.h"
#include "TeamTextSplitter.h"
#include "WriteTeamFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zub::kMaxLineLength;

const std::string kName = "fuzz.dat";

// The model's lines, or the number (from 1) of the first over the limit.
struct Cut {
    std::vector<std::string> lines;
    int tooLongLine = 0;
};

Cut modelCut(std::string_view text) {
    Cut cut;
    for (const std::string_view line : modelLines(text)) {
        if (line.size() > kMaxLineLength) {
            cut.tooLongLine = static_cast<int>(cut.lines.size()) + 1;
            return cut;
        }
        cut.lines.emplace_back(line);
    }
    return cut;
}

// The lines, or the message of the error that refused the text.
struct Outcome {
    std::vector<std::string> lines;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

Outcome expected(const Cut& cut, const std::string& fileName) {
    if (cut.tooLongLine > 0)
        return {{}, zub::ELineTooLong(fileName, cut.tooLongLine, kMaxLineLength).what()};
    return {cut.lines, {}};
}

template <typename Read> Outcome outcomeOf(Read read) {
    try {
        return {read().lines(), {}};
    } catch (const zub::ELineTooLong& e) {
        return {{}, e.what()};
    }
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// A folder for the files, made once per run on a RAM disk where there is
// one (the writer syncs every file it writes), and removed at the end.
class Scratch {
public:
    Scratch() {
        struct stat st;
        const char* base =
            ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/zub-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        m_dir = pattern;
        input = m_dir + "/input.dat";
        output = m_dir + "/output.dat";
    }
    ~Scratch() {
        ::unlink(input.c_str());
        ::unlink(output.c_str());
        ::rmdir(m_dir.c_str());
    }

    std::string input;
    std::string output;

private:
    std::string m_dir;
};

void writeBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string readBytes(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;

    FuzzedDataProvider input(data, size);
    std::vector<std::size_t> cuts(input.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (std::size_t& cut : cuts)
        cut = input.ConsumeIntegral<std::uint16_t>();
    const bool throughFiles = input.ConsumeBool();
    const std::size_t helpedPiece = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string text = input.ConsumeRemainingBytesAsString();
    for (std::size_t& cut : cuts)
        cut %= text.size() + 1;
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(text.size());

    const Outcome model = expected(modelCut(text), kName);
    FUZZ_CHECK(outcomeOf([&] { return zub::splitTeamText(text, kName); }) == model);

    // Fed in pieces as a file is read; once the text has ended at a NUL the
    // later pieces are refused and change nothing.
    const Outcome pieces = outcomeOf([&] {
        zub::TeamTextSplitter splitter(kName);
        std::size_t from = 0;
        bool ended = false;
        for (const std::size_t to : cuts) {
            const bool more = splitter.feed(text.data() + from, to - from);
            FUZZ_CHECK(!(ended && more));
            ended = ended || !more;
            from = to;
        }
        return splitter.finish();
    });
    FUZZ_CHECK(pieces == model);

    // A real file costs a read buffer and a synced write, so only inputs
    // that ask for it take that way.
    if (throughFiles) {
        writeBytes(scratch.input, text);
        const Outcome fromFile = expected(modelCut(text), scratch.input);
        FUZZ_CHECK(outcomeOf([&] { return zub::readTeamFile(scratch.input); }) == fromFile);
        // Helped: a helper reads what it may from the end in small pieces
        // before the reading thread starts, so the two meet inside the text.
        FUZZ_CHECK(outcomeOf([&] {
                       zub::TeamFileRead read(scratch.input, helpedPiece);
                       read.open();
                       read.help();
                       return read.run();
                   }) == fromFile);
    }
    if (!model.error.empty())
        return 0;

    // What is read holds no line end and no NUL, so it is written and read
    // back as the same lines.
    for (const std::string& line : model.lines)
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    const std::string written = joinCrLf(model.lines);
    FUZZ_CHECK(zub::splitTeamText(written, kName).lines() == model.lines);
    if (throughFiles) {
        zub::writeTeamFile(scratch.output, model.lines);
        FUZZ_CHECK(readBytes(scratch.output) == written);
        FUZZ_CHECK(zub::readTeamFile(scratch.output).lines() == model.lines);
    }
    return 0;
}
