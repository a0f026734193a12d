// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Small helpers shared by the Qt-free tests.

#include "Errors.h"

#include <string>

namespace zub::test {

// The error text a command ended with, or "" when it ran to its end.
template <class F> std::string errorOf(F&& command) {
    try {
        command();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

inline const std::string kRange = "Range check error";

// `line` with `text` written from 1-based position `first` on.
inline std::string with(std::string line, int first, const std::string& text) {
    line.replace(static_cast<std::size_t>(first - 1), text.size(), text);
    return line;
}

} // namespace zub::test
