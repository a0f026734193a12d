// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reads a fuzz input from the front as a stream of choices; past its end
// every choice is 0 and every text empty, so any input is a whole script.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return done() ? 0 : m_data[m_at++]; }
    // A choice from 0 to n - 1.
    int below(int n) { return n <= 0 ? 0 : byte() % n; }
    // A length byte (up to `most`), then that many bytes.
    std::string text(std::size_t most) {
        std::string out(std::min<std::size_t>(byte(), most), '\0');
        for (char& c : out)
            c = static_cast<char>(byte());
        return out;
    }
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(m_data) + m_at, m_size - m_at);
        m_at = m_size;
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
