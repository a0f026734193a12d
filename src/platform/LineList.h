// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster: an ordered list of byte lines. Every access by index is checked
// ("List index out of bounds (%d)"). The list view watches it through an
// Observer, so the lines are held once, here, and never copied into widgets.
// An edit history watches it through a Recorder, which is told what every
// change replaces.

#include <string>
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
    };

    // Told of every change with what it replaced, so an edit history can
    // take it back; called once the view has been told. A recorder must not
    // throw. With no recorder set, nothing is kept.
    class Recorder {
    public:
        virtual ~Recorder() = default;
        // Line `index` went from `before` to `after`.
        virtual void replaced(int index, const std::string& before,
                              const std::string& after) noexcept = 0;
        virtual void inserted(int index, const std::string& line) noexcept = 0;
        // The line taken out at `index`, handed over.
        virtual void removed(int index, std::string line) noexcept = 0;
        // Every line was replaced; the old lines are handed over.
        virtual void replacedAll(std::vector<std::string> before,
                                 const std::vector<std::string>& after) noexcept = 0;
    };

    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;

    int count() const { return static_cast<int>(m_lines.size()); }
    const std::string& get(int index) const;
    void put(int index, std::string line);
    void add(std::string line);
    // Inserts before `index`; count() appends.
    void insert(int index, std::string line);
    void del(int index);
    void clear();
    // Replaces every line at once (a file read, a blank roster). The old
    // lines go to the recorder, or back to the caller when none is set.
    std::vector<std::string> assign(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return m_lines; }
    void setObserver(Observer* observer) { m_observer = observer; }
    // Returns the recorder set before; nullptr pauses the recording.
    Recorder* setRecorder(Recorder* recorder) { return std::exchange(m_recorder, recorder); }

private:
    void check(int index) const;

    std::vector<std::string> m_lines;
    Observer* m_observer = nullptr;
    Recorder* m_recorder = nullptr;
};

} // namespace zub
