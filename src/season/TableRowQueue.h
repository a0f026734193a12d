// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A table's rows handed from the thread that reads it to the one that adds
// them to a build, in batches: each batch's fields in one buffer. The
// reader waits while the rows held pass a bound, so a table read ahead
// costs that bound at most.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class RowBatch {
public:
    void add(std::size_t number, std::span<const std::string_view> fields);
    std::size_t bytes() const { return m_text.size() + m_ends.size() * sizeof(std::size_t); }
    bool empty() const { return m_rows.empty(); }
    // Calls `onRow(number, fields)` for each row in order.
    template <typename OnRow> void each(OnRow&& onRow) const {
        std::vector<std::string_view> fields;
        std::size_t field = 0;
        std::size_t start = 0;
        for (const Row& row : m_rows) {
            fields.clear();
            for (std::size_t i = 0; i < row.fields; ++i, ++field) {
                fields.emplace_back(m_text.data() + start, m_ends[field] - start);
                start = m_ends[field];
            }
            onRow(row.number, std::span<const std::string_view>(fields));
        }
    }

private:
    struct Row {
        std::size_t number;
        std::size_t fields;
    };
    std::string m_text;
    std::vector<std::size_t> m_ends;
    std::vector<Row> m_rows;
};

class TableRowQueue {
public:
    // Thrown by push() once the taker has stopped taking.
    struct Stopped {};

    explicit TableRowQueue(std::size_t mostBytes) : m_mostBytes(mostBytes) {}

    // The reader's side: batches, then the end, or the error that ended the
    // read after the rows before it.
    void push(RowBatch batch);
    void finish(std::exception_ptr error = nullptr);

    // The taker's side: the next batch; false at the end, where the error
    // that ended the read is thrown.
    bool pop(RowBatch& batch);
    // No more batches will be taken: a reader waiting in push() stops.
    void stop();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<RowBatch> m_batches;
    std::size_t m_bytes = 0;
    std::size_t m_mostBytes;
    bool m_finished = false;
    bool m_stopped = false;
    std::exception_ptr m_error;
};

} // namespace zub
