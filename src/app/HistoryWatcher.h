// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Ties the roster's history to the handler runner: each handler the user
// starts (TApplication::run) begins a step and ends it when it has ended.
// The window hears of each step once it is recorded. The undo and redo keys
// run outside the watch (TApplication::runUnwatched) and begin no step.

#include "RosterHistory.h"
#include "TApplication.h"

#include <functional>

class QObject;

namespace zub {

class HistoryWatcher : private TApplication::HandlerWatcher {
public:
    using Recorded = std::function<void(QObject* origin)>;

    // Watches the runner until destroyed. `recorded`, if given, is told the
    // control whose handler has just left a step.
    explicit HistoryWatcher(RosterHistory& history, Recorded recorded = {});
    ~HistoryWatcher() override;
    HistoryWatcher(const HistoryWatcher&) = delete;
    HistoryWatcher& operator=(const HistoryWatcher&) = delete;

private:
    void handlerStarting(QObject* sender) noexcept override;
    void handlerFinished() noexcept override;

    RosterHistory& m_history;
    Recorded m_recorded;
    // The control of the handler that is running, while it runs.
    QObject* m_sender = nullptr;
};

} // namespace zub
