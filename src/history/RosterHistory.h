// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster's edit history: one step for each handler the user ran that
// changed the roster's lines or the defense word. The roster tells the
// history every change it takes (its recorder) and whoever runs the handlers
// tells it where each step begins and ends, so no command knows of the
// history and a new command is undoable as it stands. A step that changed
// nothing, failed before changing anything, or was cancelled is not kept;
// one that failed half-way is kept for what it did. A change made outside
// any step leaves the steps unfit for the roster, and they go.
//
// Undo puts the lines back through the roster itself (its view follows),
// then the window shows the state from before the step; redo the lines and
// the state after it. A step that changed line 0 rewrote the team header,
// and the window reads its fields again after undoing or redoing it.
//
// Memory: the steps hold at most memoryLimit() bytes between them, counted
// from what each keeps (changed bytes, inserted and removed lines, the old
// lines of a whole replacement). Past the limit the oldest steps go, down to
// three quarters of it, so that dropping is rare. The latest step stays
// whatever its size: it holds at most one roster, which the editor held a
// moment before.

#include "LineChanges.h"
#include "LineList.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zub {

class RosterHistory : private LineList::Recorder {
public:
    // What a step puts back besides the lines.
    struct WindowState {
        int selected = -1;
        std::string defenseWord;
    };
    using Capture = std::function<WindowState()>;
    // Shows a state again after undo or redo. `rewritesTeamHeader`: the
    // step changed the team header in line 0 (its first `teamHeaderEnd`
    // characters), so the team header fields are read from it again.
    using Show = std::function<void(const WindowState& state, bool rewritesTeamHeader)>;

    // Enough for two whole replacements of a million-line roster.
    static constexpr std::size_t kMemoryLimit = std::size_t{256} << 20;

    // Records from now on; the roster as it stands is where undo stops.
    RosterHistory(LineList& lines, Capture capture, Show show, std::size_t teamHeaderEnd);
    ~RosterHistory() override;
    RosterHistory(const RosterHistory&) = delete;
    RosterHistory& operator=(const RosterHistory&) = delete;

    // A step begins: what the roster takes until it ends is one step. A step
    // begun while one is open replaces it, unkept.
    void beginStep() noexcept;
    // True when the step's changes were kept.
    bool endStep() noexcept;

    // Nothing to undo or redo does nothing. They move between steps, never
    // inside one: called while a step is open, they do nothing. A step that
    // cannot be applied loses the history and its error goes on to the
    // caller.
    void undo();
    void redo();

    int undoCount() const { return static_cast<int>(m_done); }
    int redoCount() const { return static_cast<int>(m_steps.size() - m_done); }
    std::size_t bytes() const { return m_bytes; }
    std::size_t memoryLimit() const { return m_limit; }
    void setMemoryLimit(std::size_t limit);

private:
    struct Step {
        LineChanges changes;
        WindowState before;
        WindowState after;
        bool rewritesTeamHeader = false;
        std::size_t bytes = 0;
    };

    void replaced(int index, std::size_t offset, std::string_view before,
                  std::string_view after) noexcept override;
    void inserted(int index, std::string_view line) noexcept override;
    void removed(int index, std::string_view line) noexcept override;
    void replacedAll(LineStore before, const LineStore& after) noexcept override;

    // Where the roster's change goes: the open step, or, for a change
    // outside any step, nowhere, and the history goes.
    LineChanges* openStep() noexcept;
    void forget() noexcept;
    void add(Step step);
    void keepWithinLimit();
    void move(bool back);

    LineList& m_lines;
    Capture m_capture;
    Show m_show;
    std::size_t m_teamHeaderEnd;
    // Steps [0, m_done) stand done, the rest undone, oldest first.
    std::deque<Step> m_steps;
    std::size_t m_done = 0;
    std::size_t m_bytes = 0;
    std::size_t m_limit = kMemoryLimit;

    // The step begun and not yet ended.
    struct Open {
        LineChanges changes;
        WindowState before;
    };
    std::optional<Open> m_open;
};

} // namespace zub
