// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineList.h"

#include "Errors.h"

namespace zub {

void LineList::check(int index) const {
    if (index < 0 || index >= count())
        throw EListError(index);
}

const std::string& LineList::get(int index) const {
    check(index);
    return m_lines[static_cast<std::size_t>(index)];
}

void LineList::put(int index, std::string line) {
    check(index);
    m_lines[static_cast<std::size_t>(index)] = std::move(line);
    if (m_observer)
        m_observer->lineChanged(index);
}

void LineList::add(std::string line) {
    const int at = count();
    if (m_observer)
        m_observer->beginInsert(at, at);
    m_lines.push_back(std::move(line));
    if (m_observer)
        m_observer->endInsert();
}

void LineList::del(int index) {
    check(index);
    if (m_observer)
        m_observer->beginRemove(index, index);
    m_lines.erase(m_lines.begin() + index);
    if (m_observer)
        m_observer->endRemove();
}

void LineList::clear() {
    assign({});
}

void LineList::assign(std::vector<std::string> lines) {
    if (m_observer)
        m_observer->beginReset();
    m_lines = std::move(lines);
    if (m_observer)
        m_observer->endReset();
}

} // namespace zub
