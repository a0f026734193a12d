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
    const int first = std::exchange(m_batchFirst, 0);
    const int last = std::exchange(m_batchLast, -1);
    if (m_observer)
        m_observer->linesChanged(first, last);
}

std::string_view LineList::get(int index) const {
    check(index);
    return m_lines[static_cast<std::size_t>(index)];
}

namespace {

// Where `before` and `after` differ: from byte `head` on, up to the `tail`
// bytes both end with. Equal bytes give head == both sizes.
struct ChangedRun {
    std::size_t head = 0;
    std::size_t tail = 0;
};

ChangedRun changedRun(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    ChangedRun run;
    while (run.head < shorter && before[run.head] == after[run.head])
        ++run.head;
    while (run.tail < shorter - run.head &&
           before[before.size() - 1 - run.tail] == after[after.size() - 1 - run.tail])
        ++run.tail;
    return run;
}

std::string_view middle(std::string_view bytes, ChangedRun run) {
    return bytes.substr(run.head, bytes.size() - run.head - run.tail);
}

} // namespace

void LineList::put(int index, std::string line) {
    check(index);
    const auto at = static_cast<std::size_t>(index);
    if (!m_recorder) {
        m_lines.replace(at, line);
        changed(index);
        return;
    }
    // The line may be overwritten where it stands, so the bytes it loses are
    // kept aside first.
    const ChangedRun run = changedRun(m_lines[at], line);
    m_replaced.assign(middle(m_lines[at], run));
    m_lines.replace(at, line);
    changed(index);
    const std::string_view after = middle(line, run);
    if (!m_replaced.empty() || !after.empty())
        m_recorder->replaced(index, run.head, m_replaced, after);
}

void LineList::patch(int index, int position, std::string_view bytes) {
    check(index);
    const auto at = static_cast<std::size_t>(index);
    const std::size_t length = m_lines[at].size();
    if (position < 1 || bytes.size() > length ||
        static_cast<std::size_t>(position) > length - bytes.size() + 1)
        throw ERangeError();
    const std::size_t offset = static_cast<std::size_t>(position) - 1;
    if (m_recorder) {
        // Told while the old bytes still stand; nothing after can fail.
        const std::string_view before = m_lines[at].substr(offset, bytes.size());
        const ChangedRun run = changedRun(before, bytes);
        if (run.head < bytes.size())
            m_recorder->replaced(index, offset + run.head, middle(before, run), middle(bytes, run));
    }
    m_lines.patch(at, offset, bytes);
    changed(index);
}

void LineList::add(std::string line) {
    insert(count(), std::move(line));
}

void LineList::insert(int index, std::string line) {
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
    if (m_recorder)
        m_recorder->inserted(index, m_lines[static_cast<std::size_t>(index)]);
}

void LineList::del(int index) {
    check(index);
    flushBatch();
    if (m_recorder)
        m_replaced.assign(m_lines[static_cast<std::size_t>(index)]);
    if (m_observer)
        m_observer->beginRemove(index, index);
    m_lines.erase(static_cast<std::size_t>(index));
    if (m_observer)
        m_observer->endRemove();
    if (m_recorder)
        m_recorder->removed(index, m_replaced);
}

void LineList::clear() {
    assign({});
}

void LineList::assign(LineStore lines) {
    exchange(std::move(lines));
}

LineStore LineList::exchange(LineStore lines) {
    checkSize(lines.size());
    flushBatch();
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
