// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TableRowQueue.h"

namespace zub {

// Stores end offsets rather than views, since m_text may reallocate as it grows. An empty field
// repeats the previous end.
void RowBatch::add(std::size_t number, std::span<const std::string_view> fields) {
    for (const std::string_view field : fields) {
        m_text.append(field);
        m_ends.push_back(m_text.size());
    }
    m_rows.push_back({number, fields.size()});
}

void TableRowQueue::push(RowBatch batch) {
    std::unique_lock lock(m_mutex);
    // The size is tested before the batch is added, so the total may pass the limit by one batch,
    // and an oversized batch cannot block forever.
    m_changed.wait(lock, [&] { return m_stopped || m_bytes < m_mostBytes; });
    if (m_stopped)
        throw Stopped{};
    m_bytes += batch.bytes();
    m_batches.push_back(std::move(batch));
    m_changed.notify_all();
}

void TableRowQueue::finish(std::exception_ptr error) {
    const std::lock_guard lock(m_mutex);
    m_finished = true;
    m_error = std::move(error);
    m_changed.notify_all();
}

bool TableRowQueue::pop(RowBatch& batch) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_finished || !m_batches.empty(); });
    // Queued batches are delivered first; the producer's error surfaces only once they are
    // drained.
    if (m_batches.empty()) {
        if (m_error)
            std::rethrow_exception(m_error);
        return false;
    }
    batch = std::move(m_batches.front());
    m_batches.pop_front();
    // Measured on the received batch, as the queued one was moved from and removed.
    m_bytes -= batch.bytes();
    m_changed.notify_all();
    return true;
}

void TableRowQueue::stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

} // namespace zub
