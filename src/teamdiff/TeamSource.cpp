// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamSource.h"

#include "Errors.h"
#include "FileSystem.h"
#include "TeamCsv.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace zub {

namespace {

// The file's bytes in one buffer of the size it had, read to its end if it
// grew meanwhile.
TextBuffer readWhole(const std::string& fileName) {
    InputFile file;
    if (!file.open(fileName))
        throw EFOpenError(fileName, file.failure());
    TextBuffer bytes;
    // A byte more than the size, so that the read that finds the end needs
    // no more room.
    bytes.room(static_cast<std::size_t>(file.size()) + 1);
    for (;;) {
        if (bytes.capacity() == bytes.size())
            bytes.room(std::size_t{1} << 16);
        const std::size_t space = bytes.capacity() - bytes.size();
        const std::optional<std::size_t> read = file.readAt(bytes.size(), bytes.room(space), space);
        if (!read)
            throw EFOpenError(fileName);
        if (*read == 0)
            break;
        bytes.grow(*read);
    }
    return bytes;
}

TextBuffer teamFileOf(const LineStore& lines) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        size += lines[i].size() + 2;
    TextBuffer bytes;
    char* at = bytes.room(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        std::memcpy(at, line.data(), line.size());
        at += line.size();
        *at++ = '\r';
        *at++ = '\n';
    }
    bytes.grow(size);
    return bytes;
}

} // namespace

bool isTeamTableName(std::string_view name) {
    constexpr std::string_view kExtension = ".csv";
    if (name.size() < kExtension.size())
        return false;
    const std::string_view end = name.substr(name.size() - kExtension.size());
    return std::equal(end.begin(), end.end(), kExtension.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == y;
    });
}

TeamBytes readTeamBytes(const std::string& fileName) {
    TeamBytes team;
    team.name = fileName;
    team.table = isTeamTableName(fileName);
    team.bytes = team.table ? teamFileOf(readTeamCsvFile(fileName)) : readWhole(fileName);
    return team;
}

std::size_t diffTeamFiles(const std::string& a, const std::string& b, const DiffSink& sink) {
    const TeamBytes first = readTeamBytes(a);
    const TeamBytes second = readTeamBytes(b);
    return diffTeams(first.side(), second.side(), sink);
}

bool sameTeamFiles(const std::string& a, const std::string& b) {
    return readTeamBytes(a).view() == readTeamBytes(b).view();
}

} // namespace zub
