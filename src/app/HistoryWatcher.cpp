// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "HistoryWatcher.h"

#include <utility>

namespace zub {

HistoryWatcher::HistoryWatcher(RosterHistory& history, Names rewritesTeamHeader)
    : m_history(history), m_rewritesTeamHeader(std::move(rewritesTeamHeader)) {
    TApplication::setHandlerWatcher(this);
}

HistoryWatcher::~HistoryWatcher() {
    if (TApplication::handlerWatcher() == this)
        TApplication::setHandlerWatcher(nullptr);
}

void HistoryWatcher::handlerStarting(QObject* sender) noexcept {
    m_history.handlerStarting(m_rewritesTeamHeader(sender));
}

void HistoryWatcher::handlerFinished() noexcept {
    m_history.handlerFinished();
}

} // namespace zub
