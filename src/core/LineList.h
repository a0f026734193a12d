// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster: an ordered list of byte lines. Every access by index is checked
// ("List index out of bounds (%d)"). The list view watches it through an
// Observer, so the lines are held once, here, and never copied into widgets.
//
// Every change of the lines goes through put, patch, add, insert, del and
// exchange (assign and clear included): each knows before it acts what it
// will overwrite, so an edit history, watching through a Recorder, is told
// only the bytes a change replaces, and a replaced store is handed over whole
// instead of copied.

#include "LineStore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zub {

class LineList {
public:
    // Told before and after each change, so a view can keep its rows and
    // selection in step. Ranges are [first, last] inclusive.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void beginReset() = 0;
        virtual void endReset() = 0;
        virtual void beginInsert(int first, int last) = 0;
        virtual void endInsert() = 0;
        virtual void beginRemove(int first, int last) = 0;
        virtual void endRemove() = 0;
        virtual void lineChanged(int index) = 0;
        // Lines first to last changed (some of them may not have); a view
        // that can take a range at once overrides this.
        virtual void linesChanged(int first, int last) {
            for (int i = first; i <= last; ++i)
                lineChanged(i);
        }
    };

    // Gathers the line changes made while it lives into one report of the
    // range they cover, sent when the outermost batch ends, so a command that
    // rewrites a million lines tells the view once.
    class ChangeBatch {
    public:
        explicit ChangeBatch(LineList& list);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        LineList& m_list;
    };

    // Told of every change with what it replaced, so an edit history can
    // take it back; called only for a change that is made (once nothing in
    // it can fail). The views passed in are valid for the call alone. A
    // recorder must not throw. With no recorder set, nothing is kept.
    class Recorder {
    public:
        virtual ~Recorder() = default;
        // Bytes from `offset` on in line `index` went from `before` to
        // `after`; the bytes around them stayed. Only the run from the first
        // byte that differs to the last is passed; a change that left the
        // line as it was is not passed at all.
        virtual void replaced(int index, std::size_t offset, std::string_view before,
                              std::string_view after) noexcept = 0;
        virtual void inserted(int index, std::string_view line) noexcept = 0;
        // The line taken out at `index`.
        virtual void removed(int index, std::string_view line) noexcept = 0;
        // Every line was replaced; the old store is handed over.
        virtual void replacedAll(LineStore before, const LineStore& after) noexcept = 0;
    };

    LineList() = default;
    explicit LineList(LineStore lines);
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;

    int count() const { return static_cast<int>(m_lines.size()); }
    // The line's bytes, valid until the list next changes.
    std::string_view get(int index) const;
    void put(int index, std::string line);
    // Writes `bytes` over the line from character `position` (counted from
    // 1) on. Every position must lie inside the line ("Range check error"),
    // checked before a byte is written; the line keeps its length.
    void patch(int index, int position, std::string_view bytes);
    void add(std::string line);
    // Inserts before `index`; count() appends.
    void insert(int index, std::string line);
    void del(int index);
    void clear();
    // Replaces every line at once (a file read, a blank roster).
    void assign(LineStore lines);
    // The same, giving back the lines it replaced: to the caller when no
    // recorder is set, else to the recorder (the caller gets an empty store).
    LineStore exchange(LineStore lines);

    const LineStore& store() const { return m_lines; }
    // A copy of every line, for comparing a whole roster.
    std::vector<std::string> lines() const { return m_lines.lines(); }
    void setObserver(Observer* observer) { m_observer = observer; }
    // Returns the recorder set before; nullptr pauses the recording.
    Recorder* setRecorder(Recorder* recorder) { return std::exchange(m_recorder, recorder); }

private:
    void check(int index) const;
    void changed(int index);
    void flushBatch();

    LineStore m_lines;
    Observer* m_observer = nullptr;
    Recorder* m_recorder = nullptr;
    int m_batchDepth = 0;
    int m_batchFirst = 0;
    int m_batchLast = -1;
    // The bytes a put or del takes out, kept for the recorder while their
    // place is overwritten.
    std::string m_replaced;
};

} // namespace zub
