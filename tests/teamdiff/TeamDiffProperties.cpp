// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// For any two files of the layout, edited or not: the comparison finds
// nothing exactly when the bytes are equal, its messages are UTF-8 without
// a raw control byte, and lines that are the same are never told of.
#include "TeamDiff.h"
#include "Utf8.h"

#include "RosterGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zub {
namespace {

// A roster's lines as a file: mostly CR LF after each line, sometimes LF or
// CR, sometimes no line end after the last; sometimes a NUL and bytes after.
rc::Gen<std::string> teamFileBytes() {
    return rc::gen::exec([] {
        const std::vector<std::string> lines = *test::anyRoster();
        std::string bytes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bytes += lines[i];
            const bool last = i + 1 == lines.size();
            bytes += *rc::gen::weightedOneOf<std::string>(
                {{12, rc::gen::just(std::string("\r\n"))},
                 {1, rc::gen::just(std::string("\n"))},
                 {1, rc::gen::just(std::string("\r"))},
                 {last ? 1 : 0, rc::gen::just(std::string())}});
        }
        if (*rc::gen::weightedOneOf<bool>({{9, rc::gen::just(false)}, {1, rc::gen::just(true)}}))
            bytes += std::string(1, '\0') + *test::bytesUpTo(5);
        return bytes;
    });
}

// Where a line begins, for each line of a text (its CR and LF counted
// alike: enough for moving lines about).
std::vector<std::size_t> lineStarts(const std::string& bytes) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

// The file edited a few times as a user or a script might: a byte changed,
// put in or taken out (a CR, LF or NUL among them), two lines swapped, a
// line repeated.
std::string edited(std::string bytes) {
    const int edits = *rc::gen::inRange(0, 4);
    for (int k = 0; k < edits; ++k) {
        const std::size_t at = *rc::gen::inRange<std::size_t>(0, bytes.size() + 1);
        const char byte = *rc::gen::oneOf(test::rosterByte(), rc::gen::element('\r', '\n', '\0'));
        const std::vector<std::size_t> starts = lineStarts(bytes);
        const std::size_t first = *rc::gen::elementOf(starts);
        const std::size_t second = *rc::gen::elementOf(starts);
        const auto lineAt = [&](std::size_t start) {
            const std::size_t end = bytes.find('\n', start);
            return bytes.substr(start, end == std::string::npos ? end : end + 1 - start);
        };
        switch (*rc::gen::inRange(0, 5)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = byte;
            break;
        case 1:
            bytes.insert(at, 1, byte);
            break;
        case 2:
            if (at < bytes.size())
                bytes.erase(at, 1);
            break;
        case 3: {
            if (first >= second)
                break;
            const std::string x = lineAt(first);
            const std::string y = lineAt(second);
            if (first + x.size() > second)
                break;
            bytes.replace(second, y.size(), x);
            bytes.replace(first, x.size(), y);
            break;
        }
        default:
            bytes.insert(first, lineAt(second));
        }
    }
    return bytes;
}

std::vector<DiffFinding> diffOf(const std::string& a, const std::string& b) {
    std::vector<DiffFinding> findings;
    diffTeams({"a.dat", a, 1}, {"b.dat", b, 1},
              [&](const DiffFinding& finding) { findings.push_back(finding); });
    return findings;
}

RC_GTEST_PROP(TeamDiffProperty, FindsNothingExactlyWhenTheBytesAreEqual, ()) {
    const std::string a = *teamFileBytes();
    const std::string b = *rc::gen::oneOf(rc::gen::just(edited(a)), teamFileBytes());
    const std::vector<DiffFinding> findings = diffOf(a, b);
    RC_ASSERT(findings.empty() == (a == b));
    const std::size_t lines = static_cast<std::size_t>(std::count(b.begin(), b.end(), '\r') +
                                                       std::count(b.begin(), b.end(), '\n') + 1);
    for (const DiffFinding& finding : findings) {
        RC_ASSERT(finding.line >= 1);
        RC_ASSERT(finding.line <= lines);
        RC_ASSERT(isValidUtf8(finding.text));
        RC_ASSERT(std::none_of(finding.text.begin(), finding.text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }));
    }
}

// Every line alike is matched with its twin, in order: what follows a NUL
// added is the only finding.
RC_GTEST_PROP(TeamDiffProperty, LinesAlikeAreNeverToldOf, ()) {
    std::string a = *teamFileBytes();
    a = a.substr(0, a.find('\0'));
    const std::vector<DiffFinding> findings = diffOf(a, a + std::string(1, '\0'));
    RC_ASSERT(findings.size() == 1u);
    RC_ASSERT(findings.front().text.starts_with("end of file: "));
}

} // namespace
} // namespace zub
