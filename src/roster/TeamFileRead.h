// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// One read of a team file, as readTeamFile does it, that another thread may
// help. Copying a large file into fresh memory costs a page fault a page, as
// much again as the copy itself; so while the reading thread reads the file
// from its start and cuts it into lines, a helper reads pieces from its end
// straight into the same buffer, and the reading thread only cuts those when
// it gets there. A helper that meets an error or the file's end leaves the
// rest to the reading thread, so the lines and the errors are readTeamFile's,
// helped or not. How the two share the work: TeamFileRead.cpp.

#include "FileSystem.h"
#include "LineStore.h"
#include "TeamTextSplitter.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace zub {

class TeamFileRead {
public:
    static constexpr std::size_t kPiece = 256 << 10;

    // `piece`: the bytes one read asks for.
    explicit TeamFileRead(std::string fileName, std::size_t piece = kPiece);
    TeamFileRead(const TeamFileRead&) = delete;
    TeamFileRead& operator=(const TeamFileRead&) = delete;

    // Opens the file and makes the buffer its size; run() does it if nobody
    // has. Throws EFOpenError as readTeamFile does.
    void open();
    // The size the open file reported.
    std::size_t size() const { return m_size; }
    // The reading thread: the whole read. Throws as readTeamFile does. Once;
    // no helper is reading when it returns or throws.
    LineStore run();
    // A helper: reads pieces from the end until it nears the reading thread
    // or the read ends. Waits for the file to be opened. The read must
    // outlive every call.
    void help();

private:
    enum class State { Closed, Open, Ended };
    struct Helped {
        std::size_t offset;
        std::size_t size;
        bool whole; // every byte of it was read
    };

    // The reading thread's part: pieces from the start up to the helpers'.
    // False when the text ended there (the file's end, or a NUL).
    bool readFront(std::size_t& at);
    // Helpers stop; returns once none is reading.
    void endHelp();
    char* roomAt(std::size_t offset, std::size_t size);
    std::size_t readAt(std::size_t offset, std::size_t size);
    std::size_t readPiece(std::size_t offset);

    std::string m_fileName;
    std::size_t m_piece;
    InputFile m_file;
    std::size_t m_size = 0;
    TeamTextSplitter m_splitter;
    char* m_buffer = nullptr;   // the text's bytes, the file's bytes at their offsets
    std::size_t m_reserved = 0; // how many open() made room for

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Closed;
    std::size_t m_front = 0; // the reading thread has taken the bytes before it
    std::size_t m_back = 0;  // helpers have taken the bytes from it to m_size
    int m_helping = 0;       // helpers reading now
    std::vector<Helped> m_helped;
};

} // namespace zub
