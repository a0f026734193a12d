// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// What the files of every system share: an open file's handle moves with the
// object, and is closed with it. The rest is in FileSystem<System>.cpp.
#include "FileSystem.h"

#include <utility>

namespace zub {

InputFile::InputFile(InputFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle)), m_size(std::exchange(other.m_size, 0)),
      m_failure(std::move(other.m_failure)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, kNoHandle);
        m_size = std::exchange(other.m_size, 0);
        m_failure = std::move(other.m_failure);
    }
    return *this;
}

InputFile::~InputFile() {
    close();
}

} // namespace zub
