// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFileReadAhead.h"

#include "TeamFileRead.h"

#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace zub {

// What the thread leaves, the lines or the error, is only looked at once the
// thread has been joined, so it needs no lock.
struct TeamFileReadAhead::Reading {
    explicit Reading(const std::string& fileName) : read(fileName) {}

    TeamFileRead read;
    std::optional<LineStore> lines;
    std::exception_ptr error;
    // Last, so it is joined before the rest goes.
    std::jthread thread;
};

TeamFileReadAhead::TeamFileReadAhead(std::string fileName)
    : m_fileName(std::move(fileName)), m_reading(std::make_unique<Reading>(m_fileName)) {
    try {
        m_reading->thread = std::jthread([&reading = *m_reading] {
            try {
                reading.lines = reading.read.run();
            } catch (...) {
                reading.error = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: take() reads the file itself.
    }
}

TeamFileReadAhead::~TeamFileReadAhead() = default;

LineStore TeamFileReadAhead::take() {
    Reading& reading = *m_reading;
    if (!reading.thread.joinable())
        return reading.read.run();
    reading.read.help();
    reading.thread.join();
    if (reading.error)
        std::rethrow_exception(reading.error);
    return std::move(*reading.lines);
}

} // namespace zub
