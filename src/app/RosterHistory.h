// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster's edit history: one step for each handler the user ran that
// changed the roster's lines or the defense word. The roster tells the
// history every change it takes (its recorder) and the handler runner tells
// it where a handler begins and ends, so no command knows of the history and
// a new command is undoable as it stands. A handler that changed nothing,
// failed before changing anything, or was cancelled leaves no step; one that
// failed half-way leaves a step for what it did.
//
// Undo puts the lines back through the roster itself (its view follows),
// then the window shows the state from before the step; redo the lines and
// the state after it.
//
// Memory: the steps hold at most kMemoryLimit bytes between them, counted
// from what each keeps (changed bytes, inserted and removed lines, the old
// lines of a whole replacement). Past the limit the oldest steps go, down to
// three quarters of it, so that dropping is rare. The latest step stays
// whatever its size: it holds at most one roster, which the editor held a
// moment before.

#include "LineChanges.h"
#include "LineList.h"
#include "TApplication.h"

#include <QUndoStack>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QObject;

namespace zub {

class RosterHistory : private LineList::Recorder, private TApplication::HandlerWatcher {
public:
    // What a step puts back besides the lines.
    struct WindowState {
        int selected = -1;
        std::string defenseWord;
    };
    using Capture = std::function<WindowState()>;
    // Shows a state again after undo or redo; `origin` is the control whose
    // handler made the step.
    using Show = std::function<void(const WindowState& state, QObject* origin)>;

    // Enough for two whole replacements of a million-line roster.
    static constexpr std::size_t kMemoryLimit = std::size_t{256} << 20;

    // Records from now on; the roster as it stands is where undo stops.
    RosterHistory(LineList& lines, Capture capture, Show show);
    ~RosterHistory() override;
    RosterHistory(const RosterHistory&) = delete;
    RosterHistory& operator=(const RosterHistory&) = delete;

    // Nothing to undo or redo does nothing. Run inside a handler, that
    // handler adds no step.
    void undo();
    void redo();

    int undoCount() const { return m_stack.index(); }
    int redoCount() const { return m_stack.count() - m_stack.index(); }
    std::size_t bytes() const { return m_bytes; }
    std::size_t memoryLimit() const { return m_limit; }
    void setMemoryLimit(std::size_t limit);

private:
    class Step;
    friend class Step;

    void replaced(int index, std::size_t offset, std::string_view before,
                  std::string_view after) noexcept override;
    void inserted(int index, std::string_view line) noexcept override;
    void removed(int index, std::string_view line) noexcept override;
    void replacedAll(LineStore before, const LineStore& after) noexcept override;
    void handlerStarting(QObject* sender) noexcept override;
    void handlerFinished() noexcept override;

    // Where the roster's change goes: the running handler's step. A change
    // made outside any handler leaves the steps unfit for the roster, and
    // they go.
    LineChanges* openStep() noexcept;
    void forget() noexcept;
    void keepWithinLimit();
    Step& stepAt(int index) const;
    // One step back or forward. A step that could not be applied loses the
    // history and reports why; else the window shows the state the step
    // found (back) or left (forward).
    void move(bool back);

    LineList& m_lines;
    Capture m_capture;
    Show m_show;
    QUndoStack m_stack;
    std::size_t m_bytes = 0;
    std::size_t m_limit = kMemoryLimit;

    // The step of the handler that is running.
    struct Open {
        LineChanges changes;
        WindowState before;
        QObject* origin = nullptr;
        bool addsNoStep = false;
    };
    std::optional<Open> m_open;
};

} // namespace zub
