// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A fuzz input's bytes as a text in which runs ask to be repeated, so that a
// short input stands for a line past the editor's limit or for a file of
// hundreds of KiB, which libFuzzer's length limit would never reach:
//
//     0xFF, count high, count low, L, then L + 1 bytes: those bytes, count times
//     0xFF 0x00 0x00: the byte 0xFF itself
//
// Any other byte is itself, so a plain team file is its own input. A run cut
// off by the input's end repeats what it has; the text stops growing at
// kMostRepeated bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::uint8_t kRepeatByte = 0xFF;
// Room for lines past the longest the editor keeps and for a few hundred
// lines, small enough that the fuzzer still tries many inputs a second.
inline constexpr std::size_t kMostRepeated = 32 * 1024;

inline std::string repeatedText(const std::uint8_t* data, std::size_t size) {
    std::string out;
    std::size_t i = 0;
    while (i < size && out.size() < kMostRepeated) {
        const std::uint8_t b = data[i++];
        if (b != kRepeatByte || size - i < 2) {
            out.push_back(static_cast<char>(b));
            continue;
        }
        const std::size_t count = std::size_t{data[i]} << 8 | data[i + 1];
        i += 2;
        if (count == 0 || i == size) {
            out.push_back(static_cast<char>(kRepeatByte));
            continue;
        }
        const std::size_t length = std::min<std::size_t>(std::size_t{data[i]} + 1, size - i - 1);
        const std::string piece(reinterpret_cast<const char*>(data) + i + 1, length);
        i += 1 + length;
        for (std::size_t k = 0; k < count && out.size() < kMostRepeated; ++k)
            out += piece;
    }
    if (out.size() > kMostRepeated)
        out.resize(kMostRepeated);
    return out;
}
