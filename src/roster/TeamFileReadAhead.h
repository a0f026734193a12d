// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A team file read on a thread of its own. The program begins reading the
// file named on its command line before it builds its windows, so that the
// read and the toolkit's start-up go on at the same time; the thread that
// takes the lines helps with the rest of the read.

#include "LineStore.h"

#include <memory>
#include <string>

namespace zub {

class TeamFileReadAhead {
public:
    explicit TeamFileReadAhead(std::string fileName);
    // Waits for the read, whose lines nobody took.
    ~TeamFileReadAhead();
    TeamFileReadAhead(const TeamFileReadAhead&) = delete;
    TeamFileReadAhead& operator=(const TeamFileReadAhead&) = delete;

    const std::string& fileName() const { return m_fileName; }
    // The lines, or what readTeamFile would have thrown. Once.
    LineStore take();

private:
    struct Reading;

    std::string m_fileName;
    std::unique_ptr<Reading> m_reading;
};

} // namespace zub
