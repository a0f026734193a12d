// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Ties the roster's history to the handler runner: each handler the user
// starts (TApplication::run) opens a step and closes it when it has ended.
// The window tells which of its handlers rewrite the team header.

#include "RosterHistory.h"
#include "TApplication.h"

#include <functional>

class QObject;

namespace zub {

class HistoryWatcher : private TApplication::HandlerWatcher {
public:
    using Names = std::function<bool(QObject* origin)>;

    // Watches the runner until destroyed. `rewritesTeamHeader` names the
    // handlers, by the control the user acted on, whose steps read the team
    // header fields again; it must not throw.
    HistoryWatcher(RosterHistory& history, Names rewritesTeamHeader);
    ~HistoryWatcher() override;
    HistoryWatcher(const HistoryWatcher&) = delete;
    HistoryWatcher& operator=(const HistoryWatcher&) = delete;

private:
    void handlerStarting(QObject* sender) noexcept override;
    void handlerFinished() noexcept override;

    RosterHistory& m_history;
    Names m_rewritesTeamHeader;
};

} // namespace zub
