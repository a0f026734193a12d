// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "WriteTeamFile.h"

#include "Errors.h"
#include "FileSystem.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace zub {

namespace {

// Lines and their CR LF go out through one buffer, so a roster of many short
// lines costs a few large writes, not two per line.
class LineWriter {
    static constexpr std::size_t kMostBuffered = 1024 * 1024;

public:
    LineWriter(FileSave& file, const LineStore& lines) : m_file(file) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < lines.size() && total < kMostBuffered; ++i)
            total += lines[i].size() + 2;
        m_capacity = std::clamp<std::size_t>(total, 1, kMostBuffered);
        m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
    }

    void writeLines(const LineStore& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            put(line.data(), line.size());
            put("\r\n", 2);
        }
        flush();
    }

private:
    void put(const char* data, std::size_t size) {
        while (size > 0) {
            if (m_used == m_capacity)
                flush();
            const std::size_t chunk = std::min(size, m_capacity - m_used);
            std::memcpy(m_buffer.get() + m_used, data, chunk);
            m_used += chunk;
            data += chunk;
            size -= chunk;
        }
    }

    void flush() {
        if (!m_file.write(m_buffer.get(), m_used))
            throw EWriteError();
        m_used = 0;
    }

    FileSave& m_file;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

} // namespace

void writeTeamFile(const std::string& fileName, const LineStore& lines) {
    FileSave save;
    if (!save.begin(fileName))
        throw EFCreateError(fileName);
    LineWriter(save, lines).writeLines(lines);
    // Every byte must be on the disk before the old content goes away.
    if (!save.finish())
        throw EWriteError();
    if (!save.replace())
        throw EFCreateError(fileName);
}

} // namespace zub
