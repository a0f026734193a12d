// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFileReadAhead.h"

#include "TeamFileRead.h"

#include <future>
#include <system_error>
#include <thread>
#include <utility>

namespace zub {

struct TeamFileReadAhead::Reading {
    explicit Reading(const std::string& fileName) : read(fileName) {}

    TeamFileRead read;
    // The lines, or the error, once the thread has read them; none when no
    // thread could be had.
    std::future<LineStore> lines;
    // Last, so it is joined before the read goes.
    std::jthread thread;
};

TeamFileReadAhead::TeamFileReadAhead(std::string fileName)
    : m_fileName(std::move(fileName)), m_reading(std::make_unique<Reading>(m_fileName)) {
    std::packaged_task<LineStore()> task([&read = m_reading->read] { return read.run(); });
    m_reading->lines = task.get_future();
    try {
        m_reading->thread = std::jthread(std::move(task));
    } catch (const std::system_error&) {
        // No thread to be had: take() reads the file itself.
        m_reading->lines = {};
    }
}

TeamFileReadAhead::~TeamFileReadAhead() = default;

LineStore TeamFileReadAhead::take() {
    if (!m_reading->lines.valid())
        return m_reading->read.run();
    m_reading->read.help();
    return m_reading->lines.get();
}

} // namespace zub
