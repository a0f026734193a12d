// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster: an ordered list of byte lines. Every access by index is checked
// ("List index out of bounds (%d)"). The list view watches it through an
// Observer, so the lines are held once, here, and never copied into widgets.
//
// Every change of the lines goes through put, patch, add, del and exchange
// (assign and clear included): each knows before it acts what it will
// overwrite, so a record of changes kept here can take the old bytes cheaply,
// and exchange hands the replaced store back whole instead of copying it.

#include "LineStore.h"

#include <string>
#include <string_view>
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
    // The same, giving back the lines it replaced.
    LineStore exchange(LineStore lines);

    const LineStore& store() const { return m_lines; }
    // A copy of every line, for comparing a whole roster.
    std::vector<std::string> lines() const { return m_lines.lines(); }
    void setObserver(Observer* observer) { m_observer = observer; }

private:
    void check(int index) const;
    void changed(int index);
    void flushBatch();

    LineStore m_lines;
    Observer* m_observer = nullptr;
    int m_batchDepth = 0;
    int m_batchFirst = 0;
    int m_batchLast = -1;
};

} // namespace zub
