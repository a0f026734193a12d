// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SafeSave.h"

#include "Errors.h"
#include "FileSystem.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zub {

namespace {

// Pieces go out through one buffer, so many small pieces (a team's lines and
// their CR LF, a table's rows) cost a few large writes.
class BufferedSave : public ByteSink {
public:
    BufferedSave(FileSave& file, const std::string& fileName, std::size_t capacity)
        : m_file(file), m_fileName(fileName), m_capacity(std::max<std::size_t>(capacity, 1)),
          m_buffer(std::make_unique_for_overwrite<char[]>(m_capacity)) {
        m_next = m_buffer.get();
        m_end = m_next + m_capacity;
    }

    void flush() {
        const std::size_t used = static_cast<std::size_t>(m_next - m_buffer.get());
        if (!m_file.write(m_buffer.get(), used))
            throw EWriteError(m_file.failure(), m_fileName);
        m_next = m_buffer.get();
    }

protected:
    void overflow(std::string_view bytes) override {
        while (!bytes.empty()) {
            if (m_next == m_end)
                flush();
            const std::size_t chunk =
                std::min(bytes.size(), static_cast<std::size_t>(m_end - m_next));
            std::memcpy(m_next, bytes.data(), chunk);
            m_next += chunk;
            bytes.remove_prefix(chunk);
        }
    }

private:
    FileSave& m_file;
    const std::string& m_fileName;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
};

} // namespace

void saveFile(const std::string& fileName, std::size_t buffer,
              const std::function<void(ByteSink&)>& produce) {
    FileSave save;
    if (!save.begin(fileName))
        throw EFCreateError(fileName, save.failure());
    BufferedSave sink(save, fileName, buffer);
    produce(sink);
    sink.flush();
    // Every byte must be on the disk before the old content goes away.
    if (!save.finish())
        throw EWriteError(save.failure(), fileName);
    if (!save.replace())
        throw EFCreateError(fileName, save.failure());
}

} // namespace zub
