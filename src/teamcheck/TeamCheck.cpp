// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheck.h"

#include "TeamCheckBytes.h"
#include "TeamCheckFindings.h"
#include "TeamCheckHeaders.h"
#include "TeamCheckLayout.h"
#include "TeamCheckValues.h"
#include "TeamLineCutter.h"
#include "TeamTextSplitter.h"

#include <algorithm>
#include <functional>
#include <string>

namespace zub {

namespace {

std::string_view firstWordOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

// The walk over the lines in file order: which section each line is in,
// whether headers come where the blank roster has them, and the slot
// numbers; each line's own checks are TeamCheckValues'. A header missing is
// taken as there, and slots follow the last one found, so one fault is told
// once.
class TeamWalk {
public:
    explicit TeamWalk(std::vector<Finding>& findings) : m_layout(teamLayout()), m_sink(findings) {}

    FindingSink& sink() { return m_sink; }
    std::size_t lineCount() const { return m_number; }

    // `length`: of the whole line, of which `line` may hold only the first
    // bytes. A line longer than the editor holds is that one error: only
    // its place in the layout is looked at besides, so no later line is
    // told of for its sake.
    void line(std::string_view line, std::size_t length) {
        m_sink.startLine(++m_number);
        m_lastLength = length;
        m_values = length <= kMaxLineLength;
        if (!m_values)
            m_sink.add(FindingKind::EditorLimit, kMaxLineLength + 1, [&] {
                return "line of " + std::to_string(length) +
                       " characters; the editor holds at most " + std::to_string(kMaxLineLength);
            });
        if (!line.empty() && line.front() == '*')
            header(line);
        else
            player(line);
    }

    void finish() {
        if (m_number == 0) {
            m_sink.startLine(1);
            m_sink.add(FindingKind::EmptyFile, 1, [] { return std::string("empty file"); });
            return;
        }
        const std::size_t last = m_layout.sections.size() - 1;
        if (m_section == static_cast<int>(last) && m_count >= sectionSize())
            return;
        m_sink.add(FindingKind::SectionSize, m_lastLength + 1, [&] {
            if (m_count < sectionSize())
                return "the file ends after " + std::to_string(m_count) + " of the " +
                       std::to_string(sectionSize()) + " player lines of " + section().label;
            return "the file ends before the " + m_layout.sections[m_section + 1].word + " section";
        });
    }

private:
    const Section& section() const {
        return m_layout.sections[static_cast<std::size_t>(m_section)];
    }
    std::size_t sectionSize() const { return section().players; }

    // A section begun without its header keeps following the slots found,
    // so a line too many is not told again as a wrong slot.
    void open(int section, bool byHeader) {
        m_section = section;
        m_opened = byHeader;
        m_count = 0;
        if (byHeader)
            m_expectedSlot = m_layout.sections[static_cast<std::size_t>(section)].firstSlot;
    }

    void header(std::string_view line) {
        if (m_values)
            checkBytes(line, m_sink);
        if (m_number == 1) {
            m_firstLine.assign(line.substr(0, kMaxLineLength));
            open(0, true);
            if (m_values)
                checkTeamHeaderLine(line, m_layout, m_sink);
            return;
        }
        const std::string_view word = firstWordOf(line);
        int found = -1;
        for (std::size_t s = 1; s < m_layout.sections.size(); ++s)
            if (m_layout.sections[s].word == word)
                found = static_cast<int>(s);
        if (found < 0) {
            m_sink.add(FindingKind::LineOrder, 1, [&] {
                std::string known;
                for (std::size_t s = 1; s < m_layout.sections.size(); ++s)
                    known += (s > 1 ? " and " : "") + m_layout.sections[s].word;
                return "unknown section header " + quoted(word) + "; the layout has " + known;
            });
            return;
        }
        const Section& next = m_layout.sections[static_cast<std::size_t>(found)];
        if (m_values)
            checkSectionHeader(line, next, m_firstLine, m_layout, m_sink);
        if (found == m_section && !m_opened) {
            // The section was taken as begun when its header did not come;
            // the player lines before it were told of then.
            open(found, true);
            return;
        }
        if (found <= m_section) {
            m_sink.add(FindingKind::LineOrder, 1, [&] {
                return found == m_section ? "a second " + next.word + " header"
                                          : "the " + next.word + " header after " + section().label;
            });
            return;
        }
        if (m_count < sectionSize())
            m_sink.add(FindingKind::SectionSize, 1, [&] {
                return "the " + next.word + " header after " + std::to_string(m_count) +
                       " of the " + std::to_string(sectionSize()) + " player lines of " +
                       section().label;
            });
        if (found > m_section + 1)
            m_sink.add(FindingKind::LineOrder, 1, [&] {
                return "the " + next.word + " header where the " +
                       m_layout.sections[m_section + 1].word + " header belongs";
            });
        open(found, true);
    }

    void player(std::string_view line) {
        if (m_section < 0) {
            m_sink.add(FindingKind::LineOrder, 1, [] {
                return std::string("line 1 is not the team header (a line beginning with '*')");
            });
            open(0, false);
        }
        if (m_count == sectionSize() && !m_lastExtra) {
            if (static_cast<std::size_t>(m_section) + 1 < m_layout.sections.size()) {
                m_sink.add(FindingKind::LineOrder, 1, [&] {
                    return "a player line where the " + m_layout.sections[m_section + 1].word +
                           " header belongs, after the " + std::to_string(sectionSize()) +
                           " player lines of " + section().label;
                });
                open(m_section + 1, false);
            } else {
                m_sink.add(FindingKind::LineOrder, 1, [&] {
                    return "a player line after the " + std::to_string(sectionSize()) +
                           " player lines of " + section().label + ", the last section";
                });
                m_lastExtra = true;
            }
        }
        ++m_count;
        // The slot number tells the layout while the sections last, so a
        // missing header shifts no line's checks; past the last section the
        // lines are taken as its own.
        const int slot = checkSlot(line);
        const bool pitcher = slot > 0 && !m_lastExtra
                                 ? m_layout.pitcherSlot[static_cast<std::size_t>(slot)]
                                 : section().pitcher;
        if (m_values)
            checkPlayerLine(line, m_layout.player(pitcher), m_sink);
    }

    // The slot number against the one expected; gives the number found when
    // it is a slot of the layout, else 0.
    int checkSlot(std::string_view line) {
        const std::size_t width = m_layout.slotWidth;
        const int expected = m_expectedSlot;
        int found = -1;
        if (line.size() >= width) {
            found = 0;
            for (std::size_t k = 0; k < width && found >= 0; ++k)
                found = isDigit(line[k]) ? found * 10 + (line[k] - '0') : -1;
        }
        m_expectedSlot = found >= 0 ? found + 1 : expected + 1;
        if (expected > m_layout.lastSlot())
            return found > 0 && found <= m_layout.lastSlot() ? found : 0;
        const std::string& text = m_layout.slotTexts[static_cast<std::size_t>(expected)];
        if (line.size() < width || !std::equal(text.begin(), text.end(), line.begin()))
            m_sink.add(FindingKind::SlotNumber, 1, [&] {
                return "slot " + text + " expected, found " +
                       (found >= 0     ? quoted(line.substr(0, width))
                        : line.empty() ? std::string("an empty line")
                                       : quoted(line.substr(0, width)) + ", not " +
                                             std::to_string(width) + " digits");
            });
        return found > 0 && found <= m_layout.lastSlot() ? found : 0;
    }

    const TeamLayout& m_layout;
    FindingSink m_sink;
    std::size_t m_number = 0;
    std::size_t m_lastLength = 0;
    std::string m_firstLine; // kept: a streamed line's bytes go with their piece
    bool m_values = true;    // the line's values are checked
    int m_section = -1;
    bool m_opened = false; // by its header, not taken as begun
    bool m_lastExtra = false;
    std::size_t m_count = 0; // player lines of the section so far
    int m_expectedSlot = 1;
};

void sortByLine(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
}

// The check of a text as the cutter hands on its lines: each line's
// findings, and those of its line end, go out in order as soon as the next
// line begins, so a file of any size costs a line's findings.
class TextCheck {
public:
    TextCheck(const TeamLineCutter& cutter, const FindingHandler& out)
        : m_cutter(cutter), m_out(out), m_walk(m_findings) {}

    void operator()(const CutLine& line) {
        flush();
        m_walk.line(line.text, line.length);
        m_lastColumn = line.length + 1;
        FindingSink& sink = m_walk.sink();
        switch (line.end) {
        case LineEnd::CrLf:
            break;
        case LineEnd::None:
            if (!m_cutter.endedAtNul())
                sink.add(FindingKind::NoFinalLineEnd, m_lastColumn,
                         [] { return std::string("no line end after the last line"); });
            break;
        case LineEnd::Cr:
        case LineEnd::Lf:
            if (m_foreignEnds++ == 0) {
                m_firstForeign = m_walk.lineCount();
                sink.add(FindingKind::LineEnd, m_lastColumn, [&] {
                    return std::string("the line ends with ") +
                           (line.end == LineEnd::Cr ? "CR" : "LF") + ", not CR LF";
                });
            }
            break;
        }
    }

    void finish() {
        m_walk.finish();
        FindingSink& sink = m_walk.sink();
        if (m_foreignEnds > 1)
            sink.add(FindingKind::LineEnd, m_lastColumn, [&] {
                return std::to_string(m_foreignEnds - 1) + " more lines after line " +
                       std::to_string(m_firstForeign) + " not ended by CR LF";
            });
        if (m_cutter.endedAtNul()) {
            const TextAfterNul after = m_cutter.afterNul();
            if (after.line > m_walk.lineCount())
                sink.startLine(after.line);
            sink.add(FindingKind::NulByte, after.column, [&] {
                return "a NUL byte: the editor reads nothing from it on, " +
                       std::to_string(after.bytes) + (after.bytes == 1 ? " byte" : " bytes") +
                       " in " + std::to_string(after.lines) +
                       (after.lines == 1 ? " line" : " lines");
            });
        }
        flush();
    }

private:
    void flush() {
        sortByLine(m_findings);
        for (const Finding& finding : m_findings)
            m_out(finding);
        m_findings.clear();
    }

    const TeamLineCutter& m_cutter;
    const FindingHandler& m_out;
    std::vector<Finding> m_findings; // of the line checked last
    TeamWalk m_walk;
    std::size_t m_lastColumn = 1;
    std::size_t m_foreignEnds = 0;
    std::size_t m_firstForeign = 0; // its line
};

std::vector<Finding> collected(const std::function<void(const FindingHandler&)>& check) {
    std::vector<Finding> findings;
    check([&findings](const Finding& finding) { findings.push_back(finding); });
    return findings;
}

} // namespace

std::vector<Finding> checkTeamLines(const LineStore& lines) {
    std::vector<Finding> findings;
    TeamWalk walk(findings);
    for (std::size_t i = 0; i < lines.size(); ++i)
        walk.line(lines[i], lines[i].size());
    walk.finish();
    sortByLine(findings);
    return findings;
}

void checkTeamText(std::string_view text, const FindingHandler& out) {
    TeamLineCutter cutter;
    TextCheck check(cutter, out);
    cutter.feed(text, check);
    cutter.finish(check);
    check.finish();
}

std::vector<Finding> checkTeamText(std::string_view text) {
    return collected([text](const FindingHandler& out) { checkTeamText(text, out); });
}

void checkTeamFile(const std::string& fileName, const FindingHandler& out) {
    TeamLineCutter cutter;
    TextCheck check(cutter, out);
    cutTeamFile(fileName, cutter, check);
    check.finish();
}

std::vector<Finding> checkTeamFile(const std::string& fileName) {
    return collected([&fileName](const FindingHandler& out) { checkTeamFile(fileName, out); });
}

} // namespace zub
