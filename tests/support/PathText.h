// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// File names between std::filesystem and the program, which takes UTF-8. On
// Windows path::string() is in the ANSI code page, which cannot hold every
// name; u8string() is UTF-8 on every system (on POSIX systems the bytes as
// they are).

#include <filesystem>
#include <string>

namespace zub {

inline std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// With '/' between the names on every system, for comparing names.
inline std::string genericUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path pathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace zub
