// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "RosterHistory.h"

#include <utility>

namespace zub {

// Keeps undo and redo as one deque of steps, split by a count of how many stand done. The line
// list reports changes through the recorder callbacks, and they gather in the step that
// beginStep() opened. endStep() closes that step, captures the window state after it and hands it
// to add(), which drops the redoable steps and trims memory. undo() and redo() replay a step's
// changes on the same list, then show the state captured on that side. When the steps may no
// longer fit the roster, the whole history is cleared.
RosterHistory::RosterHistory(LineList& lines, Capture capture, Show show, std::size_t teamHeaderEnd)
    : m_lines(lines), m_capture(std::move(capture)), m_show(std::move(show)),
      m_teamHeaderEnd(teamHeaderEnd) {
    m_lines.setRecorder(this);
}

RosterHistory::~RosterHistory() {
    // The list holds a bare pointer to this object, so it is detached here; the list must
    // therefore outlive the history.
    m_lines.setRecorder(nullptr);
}

void RosterHistory::undo() {
    move(true);
}

void RosterHistory::redo() {
    move(false);
}

void RosterHistory::move(bool back) {
    if (m_open)
        return;
    if (back ? m_done == 0 : m_done == m_steps.size())
        return;
    // With two of three steps done, undo takes m_steps[1] and redo m_steps[2].
    Step& step = m_steps[back ? m_done - 1 : m_done];
    try {
        if (back)
            step.changes.undo(m_lines);
        else
            step.changes.redo(m_lines);
    } catch (...) {
        // The roster stands between the two states now; no step fits it.
        forget();
        throw;
    }
    // The count moves only after the lines did, and before the window is shown, so the callback
    // already sees the new undo and redo counts.
    if (back)
        --m_done;
    else
        ++m_done;
    m_show(back ? step.before : step.after, step.rewritesTeamHeader);
}

void RosterHistory::setMemoryLimit(std::size_t limit) {
    m_limit = limit;
    // A lower limit takes effect at once, unless steps stand undone; then the trimming waits for
    // the next kept step.
    keepWithinLimit();
}

void RosterHistory::forget() noexcept {
    m_steps.clear();
    m_done = 0;
    m_bytes = 0;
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

void RosterHistory::beginStep() noexcept {
    // Emptied before the capture runs, so that a capture that throws leaves no step open instead
    // of the previous one.
    m_open.reset();
    try {
        m_open.emplace(Open{LineChanges(), m_capture()});
    } catch (...) {
        // Without the state before, no step can be made: changes now are
        // recorded nowhere and the history goes.
    }
}

bool RosterHistory::endStep() noexcept {
    if (!m_open)
        return false;
    // Moved out first, so the step is closed on every way out, a throwing capture included.
    Open open = std::move(*m_open);
    m_open.reset();
    if (open.changes.incomplete()) {
        forget();
        return false;
    }
    try {
        WindowState after = m_capture();
        // A new defense word alone makes a step; a new selection alone does not.
        if (open.changes.empty() && after.defenseWord == open.before.defenseWord)
            return false;
        // Asked while `open` still holds the changes; they are moved away below.
        const bool rewritesTeamHeader = open.changes.changesFirstLineHead(m_teamHeaderEnd);
        open.changes.seal();
        add({std::move(open.changes), std::move(open.before), std::move(after),
             rewritesTeamHeader});
        return true;
    } catch (...) {
        // The roster has changed but no step tells of it, so the older steps no longer lead to its
        // present lines.
        forget();
        return false;
    }
}

void RosterHistory::add(Step step) {
    // What could be redone goes with the new step.
    while (m_steps.size() > m_done) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    // changes.bytes() stands in for the LineChanges part of the struct. The sum is stored in the
    // step so that dropping it later takes off exactly what was added.
    step.bytes = sizeof(Step) - sizeof(LineChanges) + step.changes.bytes() +
                 step.before.defenseWord.capacity() + step.after.defenseWord.capacity();
    m_bytes += step.bytes;
    m_steps.push_back(std::move(step));
    ++m_done;
    keepWithinLimit();
}

void RosterHistory::keepWithinLimit() {
    // Steps standing undone go with the next step anyway; until then all stay.
    if (m_bytes <= m_limit || m_done != m_steps.size())
        return;
    // A limit of 256 MiB trims down to 192 MiB. Subtracting a quarter cannot overflow, as
    // multiplying by three could.
    const std::size_t target = m_limit - m_limit / 4;
    while (m_steps.size() > 1 && m_bytes > target) {
        m_bytes -= m_steps.front().bytes;
        m_steps.pop_front();
        // Every step stands done here, so the count falls with the deque and stays equal to its
        // size.
        --m_done;
    }
}

} // namespace zub
