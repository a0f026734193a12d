// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "RosterHistory.h"

#include <QUndoCommand>

#include <exception>
#include <utility>
#include <vector>

namespace zub {

namespace {
// What Qt keeps for each command besides ours (its private part, its text,
// its place in the stack's list).
constexpr std::size_t kCommandOverhead = 128;
} // namespace

class RosterHistory::Step : public QUndoCommand {
public:
    Step(RosterHistory& history, LineChanges changes, WindowState before, WindowState after,
         QObject* origin)
        : m_history(history), m_changes(std::move(changes)), m_before(std::move(before)),
          m_after(std::move(after)), m_origin(origin) {
        m_bytes = sizeof(Step) + kCommandOverhead + m_changes.bytes() +
                  m_before.defenseWord.capacity() + m_after.defenseWord.capacity();
        m_history.m_bytes += m_bytes;
    }
    ~Step() override { m_history.m_bytes -= m_bytes; }

    // The same step in a new command, for a stack that starts again.
    std::unique_ptr<Step> moved() {
        auto step = std::make_unique<Step>(m_history, std::move(m_changes), std::move(m_before),
                                           std::move(m_after), m_origin);
        m_history.m_bytes -= m_bytes;
        m_bytes = 0;
        return step;
    }

    // The stack redoes a command as it is pushed; the handler has done it.
    void redo() override {
        if (!m_pushed) {
            m_pushed = true;
            return;
        }
        applying([this] { m_changes.redo(m_history.m_lines); });
    }
    void undo() override {
        applying([this] { m_changes.undo(m_history.m_lines); });
    }

    std::size_t bytes() const { return m_bytes; }
    const WindowState& state(bool undone) const { return undone ? m_before : m_after; }
    QObject* origin() const { return m_origin; }
    std::exception_ptr failure() const { return m_failure; }

private:
    // No exception may leave the stack between a command and its index.
    template <typename F> void applying(F change) noexcept {
        try {
            change();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }

    RosterHistory& m_history;
    LineChanges m_changes;
    WindowState m_before;
    WindowState m_after;
    QObject* m_origin;
    std::size_t m_bytes = 0;
    bool m_pushed = false;
    std::exception_ptr m_failure;
};

RosterHistory::RosterHistory(LineList& lines, Capture capture, Show show)
    : m_lines(lines), m_capture(std::move(capture)), m_show(std::move(show)) {
    m_lines.setRecorder(this);
    TApplication::setHandlerWatcher(this);
}

RosterHistory::~RosterHistory() {
    if (TApplication::handlerWatcher() == this)
        TApplication::setHandlerWatcher(nullptr);
    m_lines.setRecorder(nullptr);
    m_stack.clear();
}

RosterHistory::Step& RosterHistory::stepAt(int index) const {
    // The stack hands out its commands as const; they are ours.
    return *static_cast<Step*>(const_cast<QUndoCommand*>(m_stack.command(index)));
}

void RosterHistory::undo() {
    move(true);
}

void RosterHistory::redo() {
    move(false);
}

void RosterHistory::move(bool back) {
    if (m_open)
        m_open->addsNoStep = true;
    if (back ? !m_stack.canUndo() : !m_stack.canRedo())
        return;
    if (back)
        m_stack.undo();
    else
        m_stack.redo();
    const Step& step = stepAt(back ? m_stack.index() : m_stack.index() - 1);
    if (const std::exception_ptr failure = step.failure()) {
        forget();
        std::rethrow_exception(failure);
    }
    m_show(step.state(back), step.origin());
}

void RosterHistory::setMemoryLimit(std::size_t limit) {
    m_limit = limit;
    keepWithinLimit();
}

void RosterHistory::forget() noexcept {
    m_stack.clear();
}

LineChanges* RosterHistory::openStep() noexcept {
    if (m_open)
        return &m_open->changes;
    forget();
    return nullptr;
}

void RosterHistory::replaced(int index, std::size_t offset, std::string_view before,
                             std::string_view after) noexcept {
    if (LineChanges* changes = openStep())
        changes->replaced(index, offset, before, after);
}

void RosterHistory::inserted(int index, std::string_view line) noexcept {
    if (LineChanges* changes = openStep())
        changes->inserted(index, line);
}

void RosterHistory::removed(int index, std::string_view line) noexcept {
    if (LineChanges* changes = openStep())
        changes->removed(index, line);
}

void RosterHistory::replacedAll(LineStore before, const LineStore& after) noexcept {
    if (LineChanges* changes = openStep())
        changes->replacedAll(std::move(before), after);
}

void RosterHistory::handlerStarting(QObject* sender) noexcept {
    try {
        m_open.emplace();
        m_open->before = m_capture();
        m_open->origin = sender;
    } catch (...) {
        // Without the state before, no step can be made: changes now are
        // recorded nowhere and the history goes.
        m_open.reset();
    }
}

void RosterHistory::handlerFinished() noexcept {
    if (!m_open)
        return;
    Open open = std::move(*m_open);
    m_open.reset();
    if (open.addsNoStep)
        return;
    if (open.changes.incomplete()) {
        forget();
        return;
    }
    try {
        WindowState after = m_capture();
        if (open.changes.empty() && after.defenseWord == open.before.defenseWord)
            return;
        open.changes.seal();
        m_stack.push(new Step(*this, std::move(open.changes), std::move(open.before),
                              std::move(after), open.origin));
        keepWithinLimit();
    } catch (...) {
        forget();
    }
}

void RosterHistory::keepWithinLimit() {
    // Steps standing undone go with the next step anyway; until then all stay.
    if (m_bytes <= m_limit || m_stack.count() < 2 || m_stack.canRedo())
        return;
    // A QUndoStack drops no command from its bottom, so the steps that stay
    // move into new commands on the emptied stack.
    const std::size_t target = m_limit - m_limit / 4;
    int first = 0;
    std::size_t kept = m_bytes;
    while (first < m_stack.count() - 1 && kept > target) {
        kept -= stepAt(first).bytes();
        ++first;
    }
    std::vector<std::unique_ptr<Step>> steps;
    for (int i = first; i < m_stack.count(); ++i)
        steps.push_back(stepAt(i).moved());
    m_stack.clear();
    for (std::unique_ptr<Step>& step : steps)
        m_stack.push(step.release());
}

} // namespace zub
