// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineChanges.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace zub {

namespace {

// Change keeps indexes, offsets and sizes in 32 bits. Where size_t is wider, a negative index cast
// to it becomes huge and fails this test too.
bool fits(std::size_t n) {
    return n <= std::numeric_limits<std::uint32_t>::max();
}

// Puts the roster's recorder back however the change ends.
class PausedRecording {
public:
    // Detaches the recorder and keeps the one it displaces, so the changes that apply() makes are
    // not recorded as new edits.
    explicit PausedRecording(LineList& lines) : m_lines(lines), m_recorder(lines.setRecorder({})) {}
    ~PausedRecording() { m_lines.setRecorder(m_recorder); }
    PausedRecording(const PausedRecording&) = delete;
    PausedRecording& operator=(const PausedRecording&) = delete;

private:
    LineList& m_lines;
    LineList::Recorder* m_recorder;
};

} // namespace

std::size_t LineChanges::bytes() const {
    return sizeof(*this) + m_changes.capacity() * sizeof(Change) + m_bytes.capacity() +
           m_wholes.capacity() * sizeof(m_wholes[0]) + m_wholeBytes;
}

bool LineChanges::changesFirstLineHead(std::size_t head) const {
    // A change at another index never moves line 0; a replacement of line 0
    // keeps only the run between its first and last changed bytes.
    return std::any_of(m_changes.begin(), m_changes.end(), [head](const Change& c) {
        // ReplaceAll must be tested first, because its index is a position in m_wholes and not a
        // line number. For a replacement, offset 26 lies inside a head of 27 characters and offset
        // 27 does not.
        return c.kind == Kind::ReplaceAll ||
               (c.index == 0 && (c.kind != Kind::Replace || c.offset < head));
    });
}

void LineChanges::seal() {
    m_changes.shrink_to_fit();
    m_bytes.shrink_to_fit();
    m_wholes.shrink_to_fit();
}

// Stores the sizes in m_changes and the texts in m_bytes. An exception must not leave a noexcept
// function, so a failure only sets m_incomplete.
void LineChanges::record(Kind kind, int index, std::size_t offset, std::string_view before,
                         std::string_view after) noexcept {
    try {
        if (!fits(static_cast<std::size_t>(index)) || !fits(offset) || !fits(before.size()) ||
            !fits(after.size())) {
            m_incomplete = true;
            return;
        }
        // A failure half-way leaves the record unusable, and says so.
        m_changes.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(offset),
                             static_cast<std::uint32_t>(before.size()),
                             static_cast<std::uint32_t>(after.size()), kind});
        // No separator is written: apply() finds each text by adding up sizes, so before must
        // precede after, in the order of m_changes.
        m_bytes.append(before);
        m_bytes.append(after);
    } catch (...) {
        m_incomplete = true;
    }
}

void LineChanges::replaced(int index, std::size_t offset, std::string_view before,
                           std::string_view after) noexcept {
    record(Kind::Replace, index, offset, before, after);
}

void LineChanges::inserted(int index, std::string_view line) noexcept {
    record(Kind::Insert, index, 0, {}, line);
}

void LineChanges::removed(int index, std::string_view line) noexcept {
    record(Kind::Remove, index, 0, line, {});
}

// Equal stores add nothing, so empty() stays true. Only the old store is kept, since the roster
// holds the new one.
void LineChanges::replacedAll(LineStore before, const LineStore& after) noexcept {
    if (before == after)
        return;
    try {
        // Undo and redo swap the two stores, so the larger is counted and bytes() need not change
        // with the direction.
        const std::size_t held = std::max(before.bytes(), after.bytes());
        // The index is taken before the push, so the first store gets 0. Zero sizes keep the walk
        // through m_bytes in step.
        m_changes.push_back(
            {static_cast<std::uint32_t>(m_wholes.size()), 0, 0, 0, Kind::ReplaceAll});
        m_wholes.push_back(std::move(before));
        m_wholeBytes += held;
    } catch (...) {
        m_incomplete = true;
    }
}

void LineChanges::undo(LineList& lines) {
    apply(lines, false);
}

void LineChanges::redo(LineList& lines) {
    apply(lines, true);
}

// Each index is valid only for the roster as it stood at that change, so undo must run strictly
// backwards.
void LineChanges::apply(LineList& lines, bool forward) {
    const PausedRecording paused(lines);
    // A step of many lines (Reorder Slots) reaches the view as one change.
    const LineList::ChangeBatch batch(lines);
    const std::string_view bytes(m_bytes);
    // With changes of 5 and 4 bytes, redo reads at 0 and 5; undo starts at 9 and steps back to 5,
    // then 0.
    std::size_t at = forward ? 0 : bytes.size();
    for (std::size_t n = 0; n < m_changes.size(); ++n) {
        const Change& c = m_changes[forward ? n : m_changes.size() - 1 - n];
        // Widening one operand keeps the sum of two 32-bit sizes from wrapping where size_t is 64
        // bits.
        const std::size_t size = c.beforeSize + std::size_t{c.afterSize};
        if (!forward)
            at -= size;
        const std::string_view before = bytes.substr(at, c.beforeSize);
        const std::string_view after = bytes.substr(at + c.beforeSize, c.afterSize);
        if (forward)
            at += size;
        const int index = static_cast<int>(c.index);
        switch (c.kind) {
        case Kind::Replace:
            // patch() takes a 1-based column, hence the + 1, and the INT_MAX test keeps that
            // addition from overflowing.
            if (c.beforeSize == c.afterSize && c.offset < INT_MAX) {
                lines.patch(index, static_cast<int>(c.offset) + 1, forward ? after : before);
            } else {
                // The lengths differ, so the line is rebuilt. If 2 bytes became 5, redo replaces 2
                // bytes with 5 and undo replaces 5 with 2.
                std::string line(lines.get(index));
                if (forward)
                    line.replace(c.offset, c.beforeSize, after);
                else
                    line.replace(c.offset, c.afterSize, before);
                lines.put(index, std::move(line));
            }
            break;
        case Kind::Insert:
            if (forward)
                lines.insert(index, std::string(after));
            else
                lines.del(index);
            break;
        case Kind::Remove:
            if (forward)
                lines.del(index);
            else
                lines.insert(index, std::string(before));
            break;
        case Kind::ReplaceAll:
            // The slot receives the store just taken out, so the same swap serves both undo and
            // redo.
            m_wholes[c.index] = lines.exchange(std::move(m_wholes[c.index]));
            break;
        }
    }
}

} // namespace zub
