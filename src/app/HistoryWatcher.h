// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Ties the roster's history to the handler runner: each handler the user
// starts (TApplication::run) opens a step and closes it when it has ended.
// The window tells which of its handlers rewrite the team header, and hears
// of each step once it is recorded.

#include "RosterHistory.h"
#include "TApplication.h"

#include <functional>

class QObject;

namespace zub {

class HistoryWatcher : private TApplication::HandlerWatcher {
public:
    using Names = std::function<bool(QObject* origin)>;
    using Recorded = std::function<void(QObject* origin)>;

    // Watches the runner until destroyed. `rewritesTeamHeader` names the
    // handlers, by the control the user acted on, whose steps read the team
    // header fields again; it must not throw. `recorded`, if given, is told
    // the control whose handler has just left a step.
    HistoryWatcher(RosterHistory& history, Names rewritesTeamHeader, Recorded recorded = {});
    ~HistoryWatcher() override;
    HistoryWatcher(const HistoryWatcher&) = delete;
    HistoryWatcher& operator=(const HistoryWatcher&) = delete;

private:
    void handlerStarting(QObject* sender) noexcept override;
    void handlerFinished() noexcept override;

    RosterHistory& m_history;
    Names m_rewritesTeamHeader;
    Recorded m_recorded;
    // The control of the handler that is running, while it runs.
    QObject* m_sender = nullptr;
};

} // namespace zub
