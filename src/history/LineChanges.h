// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What one edit did to a roster, as its recorder saw it, kept small enough
// for a long history: a replaced line keeps only the bytes between the first
// and the last that differ, before and after; an inserted or removed line
// keeps its text; a replacement of every line keeps the old store, moved
// out of the roster, never copied. Undo and redo go through the roster's own
// changes, so its view follows, and with its recording paused.

#include "LineList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class LineChanges : public LineList::Recorder {
public:
    LineChanges() = default;
    LineChanges(LineChanges&&) = default;
    LineChanges& operator=(LineChanges&&) = default;

    // Nothing changed: every change recorded left the bytes as they were.
    bool empty() const { return m_changes.empty(); }
    // A change could not be kept (no memory left); undo would not give back
    // the roster as it was.
    bool incomplete() const { return m_incomplete; }
    // Whether a change reached one of the first `head` characters of line 0
    // (where the window keeps values it shows beside the roster), or moved
    // line 0, or replaced every line at once.
    bool changesFirstLineHead(std::size_t head) const;
    // Memory held, whichever way the step stands.
    std::size_t bytes() const;
    // Gives back memory reserved for more changes; the step is complete.
    void seal();

    // Takes the changes back, last first; then puts them again, first first.
    // `lines` must stand as the recording left it, or as undo left it.
    void undo(LineList& lines);
    void redo(LineList& lines);

    void replaced(int index, std::size_t offset, std::string_view before,
                  std::string_view after) noexcept override;
    void inserted(int index, std::string_view line) noexcept override;
    void removed(int index, std::string_view line) noexcept override;
    void replacedAll(LineStore before, const LineStore& after) noexcept override;

private:
    enum class Kind : std::uint8_t { Replace, Insert, Remove, ReplaceAll };
    // The bytes of each change follow those of the one before in m_bytes:
    // `beforeSize` bytes as they were, then `afterSize` as they became. For
    // ReplaceAll, `index` numbers the kept lines in m_wholes.
    struct Change {
        std::uint32_t index;
        std::uint32_t offset;
        std::uint32_t beforeSize;
        std::uint32_t afterSize;
        Kind kind;
    };

    void record(Kind kind, int index, std::size_t offset, std::string_view before,
                std::string_view after) noexcept;
    void apply(LineList& lines, bool forward);

    std::vector<Change> m_changes;
    std::string m_bytes;
    // The store each ReplaceAll took out: the old one while the step is done,
    // the new one while it is undone.
    std::vector<LineStore> m_wholes;
    std::size_t m_wholeBytes = 0;
    bool m_incomplete = false;
};

} // namespace zub
