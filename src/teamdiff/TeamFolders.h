// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Two folders of team files side by side, as diff takes two folders: the
// team files (names ending in .dat, in any case) of the same name in both,
// and those only in one. Only the folders' own files: no subfolder.
// Paths are UTF-8.

#include <cstddef>
#include <string>
#include <vector>

namespace zub {

struct FolderEntry {
    enum class In { Both, OnlyA, OnlyB };
    std::string name; // the file's name in its folder
    In in = In::Both;
};

// Whether the path names a folder (following links).
bool isFolder(const std::string& path);

// Every team file name of the two folders, in byte order of the names.
// Throws Error when a folder cannot be read.
std::vector<FolderEntry> pairTeamFolders(const std::string& a, const std::string& b);

// The path of `name` in `folder`.
std::string inFolder(const std::string& folder, const std::string& name);

// The last part of a path ("cubs84.dat" of "teams/cubs84.dat").
std::string fileNameOf(const std::string& path);

struct FolderCounts {
    std::size_t differ = 0;
    std::size_t same = 0;
    std::size_t onlyA = 0;
    std::size_t onlyB = 0;
    std::size_t failed = 0; // could not be compared
};

// "26 files: 3 differ, 23 the same", and those only in one folder and
// those that could not be compared, when there are any.
std::string folderSummary(const FolderCounts& counts, const std::string& a, const std::string& b);

} // namespace zub
