// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamDiff.h"

#include "DiffText.h"
#include "LineCompare.h"
#include "LineMatch.h"
#include "TeamText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zub {

namespace {

// " in slot 05" after a player's name; nothing when the subject is the
// slot already, or the line has no slot number.
std::string slotPart(const TeamText& text, std::size_t i, std::string_view before) {
    const DiffLayout& layout = diffLayout();
    if (!isPlayer(text.kind(i)) || !layout.numbered(text.line(i)) ||
        trimmed(layout.nameIn(text.line(i))).empty())
        return {};
    return std::string(before) + "slot " + bareBytes(layout.slotIn(text.line(i)));
}

// What follows a NUL byte: the editor reads none of it, but it is the file's.
std::string tailChange(std::string_view x, std::string_view y) {
    const auto bytes = [](std::string_view tail) {
        return std::to_string(tail.size()) + (tail.size() == 1 ? " byte" : " bytes");
    };
    if (x.empty())
        return "end of file: a NUL byte and what follows it added (" + bytes(y) +
               "; the editor reads nothing from there)";
    if (y.empty())
        return "end of file: the NUL byte and what follows it gone (" + bytes(x) + ")";
    std::size_t at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at])
        ++at;
    return "end of file: what follows the NUL byte differs from its byte " + std::to_string(at) +
           " on (" + bytes(x) + " \u2192 " + bytes(y) + ")";
}

} // namespace

std::size_t diffTeams(const TeamSide& a, const TeamSide& b, const DiffSink& sink) {
    if (a.bytes == b.bytes)
        return 0;
    const TeamText textA(a.bytes, a.name);
    const TeamText textB(b.bytes, b.name);
    const LineMatch match(textA, textB);
    const std::size_t countB = textB.size();
    const auto numberA = [&](std::size_t i) { return i + a.firstLine; };
    const auto numberB = [&](std::size_t j) {
        return countB == 0 ? b.firstLine : std::min(j, countB - 1) + b.firstLine;
    };

    // Each line only in A is told before the B line that follows the place
    // it had: after the match of the A line before it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> left; // (B line, A line)
    std::uint32_t after = 0;
    for (std::size_t i = 0; i < textA.size(); ++i) {
        if (match.ofA(i) != kNoLine)
            after = match.ofA(i) + 1;
        else
            left.emplace_back(after, static_cast<std::uint32_t>(i));
    }
    std::stable_sort(left.begin(), left.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    std::size_t count = 0;
    const auto say = [&](std::size_t line, std::string text) {
        sink(DiffFinding{line, std::move(text)});
        ++count;
    };
    std::size_t next = 0;
    for (std::size_t j = 0; j <= countB; ++j) {
        for (; next < left.size() && left[next].first == j; ++next) {
            const std::uint32_t i = left[next].second;
            say(numberB(j), subjectOf(textA, i) + ": left" + slotPart(textA, i, " ") +
                                lineBytes(textA, i) + " (" + a.name + ":" +
                                std::to_string(numberA(i)) + ")");
        }
        if (j == countB)
            break;
        const std::uint32_t i = match.ofB(j);
        if (i == kNoLine) {
            say(numberB(j),
                subjectOf(textB, j) + ": added" + slotPart(textB, j, " in ") + lineBytes(textB, j));
            continue;
        }
        if (match.knownEqual(j) && !match.outOfOrder(j))
            continue;
        std::string changes =
            lineChanges(textA, i, textB, j, {numberA(i), numberB(j), match.outOfOrder(j)});
        if (!changes.empty())
            say(numberB(j), std::move(changes));
    }
    if (textA.tail() != textB.tail())
        say(numberB(countB), tailChange(textA.tail(), textB.tail()));
    return count;
}

std::string formatDiffFinding(std::string_view fileName, const DiffFinding& finding) {
    return std::string(fileName) + ":" + std::to_string(finding.line) + ": " + finding.text;
}

} // namespace zub
