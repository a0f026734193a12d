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
    std::swap(m_lines[static_cast<std::size_t>(index)], line);
    if (m_observer)
        m_observer->lineChanged(index);
    if (m_recorder)
        m_recorder->replaced(index, line, m_lines[static_cast<std::size_t>(index)]);
}

void LineList::add(std::string line) {
    insert(count(), std::move(line));
}

void LineList::insert(int index, std::string line) {
    if (index != count())
        check(index);
    if (m_observer)
        m_observer->beginInsert(index, index);
    m_lines.insert(m_lines.begin() + index, std::move(line));
    if (m_observer)
        m_observer->endInsert();
    if (m_recorder)
        m_recorder->inserted(index, m_lines[static_cast<std::size_t>(index)]);
}

void LineList::del(int index) {
    check(index);
    if (m_observer)
        m_observer->beginRemove(index, index);
    std::string line = std::move(m_lines[static_cast<std::size_t>(index)]);
    m_lines.erase(m_lines.begin() + index);
    if (m_observer)
        m_observer->endRemove();
    if (m_recorder)
        m_recorder->removed(index, std::move(line));
}

void LineList::clear() {
    assign({});
}

std::vector<std::string> LineList::assign(std::vector<std::string> lines) {
    if (m_observer)
        m_observer->beginReset();
    std::swap(m_lines, lines);
    if (m_observer)
        m_observer->endReset();
    if (!m_recorder)
        return lines;
    m_recorder->replacedAll(std::move(lines), m_lines);
    return {};
}

} // namespace zub
