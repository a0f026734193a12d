// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineList.h"

#include "Errors.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace zub {

namespace {

// Lines are counted by int, so a store with more lines is refused whole.
void checkSize(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX))
        throw ETooManyLines();
}

} // namespace

LineList::ChangeBatch::ChangeBatch(LineList& list) : m_list(list) {
    ++m_list.m_batchDepth;
}

LineList::ChangeBatch::~ChangeBatch() {
    // Batches nest by depth: with two alive, the end of the inner one takes the depth from 2 to 1
    // and reports nothing, and only the step to 0 flushes.
    if (--m_list.m_batchDepth == 0)
        m_list.flushBatch();
}

LineList::LineList(LineStore lines) : m_lines(std::move(lines)) {
    checkSize(m_lines.size());
}

void LineList::check(int index) const {
    if (index < 0 || index >= count())
        throw EListError(index);
}

void LineList::changed(int index) {
    if (m_batchDepth == 0) {
        if (m_observer)
            m_observer->lineChanged(index);
        return;
    }
    if (m_batchFirst > m_batchLast) {
        m_batchFirst = m_batchLast = index;
    } else {
        m_batchFirst = std::min(m_batchFirst, index);
        m_batchLast = std::max(m_batchLast, index);
    }
}

// Reports the changes gathered so far; also before a line is added or
// removed, so the range still names the lines it meant.
void LineList::flushBatch() {
    if (m_batchFirst > m_batchLast)
        return;
    // The range is emptied before the observer is called, so a change made during that call starts
    // a new range.
    const int first = std::exchange(m_batchFirst, 0);
    const int last = std::exchange(m_batchLast, -1);
    if (m_observer)
        m_observer->linesChanged(first, last);
}

std::string_view LineList::get(int index) const {
    check(index);
    return m_lines[static_cast<std::size_t>(index)];
}

void LineList::put(int index, std::string line) {
    check(index);
    m_lines.replace(static_cast<std::size_t>(index), line);
    changed(index);
}

void LineList::patch(int index, int position, std::string_view bytes) {
    check(index);
    const std::size_t length = m_lines[static_cast<std::size_t>(index)].size();
    // The size is tested first because the unsigned subtraction would wrap for a longer patch.
    // With a line of 10 bytes and a patch of 3, the last position allowed is 10 - 3 + 1 = 8.
    if (position < 1 || bytes.size() > length ||
        static_cast<std::size_t>(position) > length - bytes.size() + 1)
        throw ERangeError();
    m_lines.patch(static_cast<std::size_t>(index), static_cast<std::size_t>(position) - 1, bytes);
    changed(index);
}

void LineList::add(std::string line) {
    insert(count(), std::move(line));
}

void LineList::insert(int index, std::string line) {
    // An index equal to the count means append, which check() would refuse.
    if (index != count())
        check(index);
    if (count() == INT_MAX)
        throw ETooManyLines();
    flushBatch();
    if (m_observer)
        m_observer->beginInsert(index, index);
    m_lines.insert(static_cast<std::size_t>(index), line);
    if (m_observer)
        m_observer->endInsert();
}

void LineList::del(int index) {
    check(index);
    flushBatch();
    if (m_observer)
        m_observer->beginRemove(index, index);
    m_lines.erase(static_cast<std::size_t>(index));
    if (m_observer)
        m_observer->endRemove();
}

void LineList::clear() {
    assign({});
}

void LineList::assign(LineStore lines) {
    exchange(std::move(lines));
}

LineStore LineList::exchange(LineStore lines) {
    // Checked before anything is reported or swapped, so a refused store leaves the list and its
    // observer untouched.
    checkSize(lines.size());
    flushBatch();
    if (m_observer)
        m_observer->beginReset();
    // After the swap the parameter holds the old lines, and the return moves them out.
    std::swap(m_lines, lines);
    if (m_observer)
        m_observer->endReset();
    return lines;
}

} // namespace zub
