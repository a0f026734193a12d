// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Saving a file safely, whatever writes its bytes: the team files and the
// tables exported from them. The bytes go to a temporary file beside the
// target through one buffer, and the old file is replaced only once every
// byte is written and on the disk (FileSave).

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace zub {

// Where a file's bytes go, in pieces of any size. A piece that fits the
// sink's buffer is copied in without a call, as a stream buffer does, so a
// million lines and their line ends cost no call each.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    void write(std::string_view bytes) {
        if (bytes.empty())
            return; // an empty view may have no data, which memcpy must not see
        if (bytes.size() <= static_cast<std::size_t>(m_end - m_next)) {
            std::memcpy(m_next, bytes.data(), bytes.size());
            m_next += bytes.size();
        } else {
            overflow(bytes);
        }
    }

protected:
    // The room write() fills, [m_next, m_end); empty where a sink takes
    // every piece through overflow().
    char* m_next = nullptr;
    char* m_end = nullptr;
    // A piece that does not fit the room left.
    virtual void overflow(std::string_view bytes) = 0;
};

// Saves `fileName` with the bytes `produce` writes into the sink it is given;
// an exception from `produce` leaves the old file as it was and goes on to
// the caller. `buffer`: the bytes gathered before each write to the file
// (a small file is written in one). Throws EFCreateError(fileName) when the
// file cannot be created or replaced (see FileSave::begin for what is
// refused and what the new file keeps of the old), EWriteError(why, fileName)
// when not every byte could be written.
void saveFile(const std::string& fileName, std::size_t buffer,
              const std::function<void(ByteSink&)>& produce);

// Collects bytes in memory (tests, and texts made for a window).
class StringSink : public ByteSink {
public:
    std::string text;

protected:
    void overflow(std::string_view bytes) override { text += bytes; }
};

} // namespace zub
