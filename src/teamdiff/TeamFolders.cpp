// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFolders.h"

#include "AsciiText.h"
#include "Errors.h"
#include "Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zub {

namespace {

namespace fs = std::filesystem;

// A team file's name: something before ".dat", in any letter case.
bool isTeamFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".dat";
    // The name must be longer than the extension, so a file called just ".dat" is left out while
    // "a.dat" passes.
    return name.size() > kExtension.size() && endsWithIgnoringCase(name, kExtension);
}

std::vector<std::string> teamFilesIn(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entries(pathOf(folder), error);
    if (error)
        throw Error("Cannot read folder " + folder, error.message());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        const std::string name = utf8Of(entry.path().filename());
        // is_regular_file follows links, so a link to a file counts. An entry whose status cannot
        // be read gives false and is skipped rather than failing the whole folder.
        if (isTeamFileName(name) && entry.is_regular_file(ignored))
            names.push_back(name);
    }
    // A directory is listed in no particular order; pairTeamFolders walks two lists at once and
    // needs both sorted by the same comparison.
    std::sort(names.begin(), names.end());
    return names;
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

bool isFolder(const std::string& path) {
    // A path that is missing or cannot be examined gives false, not an exception.
    std::error_code ignored;
    return fs::is_directory(pathOf(path), ignored);
}

// Merges the two sorted lists, taking the smaller front name each time: a.dat, c.dat against
// b.dat, c.dat gives a.dat OnlyA, b.dat OnlyB, c.dat Both. Names match byte for byte, so A.dat and
// a.dat are two entries.
std::vector<FolderEntry> pairTeamFolders(const std::string& a, const std::string& b) {
    const std::vector<std::string> inA = teamFilesIn(a);
    const std::vector<std::string> inB = teamFilesIn(b);
    std::vector<FolderEntry> entries;
    std::size_t p = 0;
    std::size_t q = 0;
    while (p < inA.size() || q < inB.size()) {
        // The end tests come before the comparisons, so neither list is read past its end once it
        // runs out.
        if (q == inB.size() || (p < inA.size() && inA[p] < inB[q])) {
            entries.push_back({inA[p++], FolderEntry::In::OnlyA});
        } else if (p == inA.size() || inB[q] < inA[p]) {
            entries.push_back({inB[q++], FolderEntry::In::OnlyB});
        } else {
            entries.push_back({inA[p], FolderEntry::In::Both});
            ++p;
            ++q;
        }
    }
    return entries;
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return utf8Of(pathOf(folder) / pathOf(name));
}

std::string fileNameOf(const std::string& path) {
    return utf8Of(pathOf(path).filename());
}

std::string folderSummary(const FolderCounts& counts, const std::string& a, const std::string& b) {
    // Files in only one folder stay out of this total: 3 differing, 23 the same and 1 failed make
    // "27 files", whatever onlyA and onlyB hold.
    const std::size_t compared = counts.differ + counts.same + counts.failed;
    std::string text = counted(compared, "file", "files") + ": " + std::to_string(counts.differ) +
                       (counts.differ == 1 ? " differs" : " differ") + ", " +
                       std::to_string(counts.same) + " the same";
    if (counts.failed)
        text += ", " + std::to_string(counts.failed) + " could not be compared";
    if (counts.onlyA)
        text += "; " + counted(counts.onlyA, "file", "files") + " only in " + a;
    if (counts.onlyB)
        text += "; " + counted(counts.onlyB, "file", "files") + " only in " + b;
    return text;
}

} // namespace zub
