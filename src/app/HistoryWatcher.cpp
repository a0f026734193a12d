// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "HistoryWatcher.h"

#include <utility>

namespace zub {

HistoryWatcher::HistoryWatcher(RosterHistory& history, Recorded recorded)
    : m_history(history), m_recorded(std::move(recorded)) {
    TApplication::setHandlerWatcher(this);
}

HistoryWatcher::~HistoryWatcher() {
    if (TApplication::handlerWatcher() == this)
        TApplication::setHandlerWatcher(nullptr);
}

void HistoryWatcher::handlerStarting(QObject* sender) noexcept {
    m_sender = sender;
    m_history.beginStep();
}

void HistoryWatcher::handlerFinished() noexcept {
    QObject* const sender = std::exchange(m_sender, nullptr);
    if (!m_history.endStep() || !m_recorded)
        return;
    try {
        m_recorded(sender);
    } catch (...) {
        // What the window does once a step is recorded cannot undo the step.
    }
}

} // namespace zub
