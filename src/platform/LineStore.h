// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster's lines as bytes. A text read from a file stays whole in one
// buffer, and each line is its place in that text: loading costs the text and
// eight bytes a line, never an allocation per line. A line that is changed
// and still fits its place is written there; only a line that grows, or a new
// one, is held on its own.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

// A byte buffer that grows without filling its new room: the text is read
// straight into it, so no byte is written twice.
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }

    // Room for `extra` more bytes after the text, left as it is; the text
    // keeps its bytes, but may move.
    char* room(std::size_t extra);
    // Takes `count` bytes of the room into the text.
    void grow(std::size_t count) { m_size += count; }
    void cut(std::size_t size) { m_size = size; }
    void append(std::string_view bytes);

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// The entries of the lines, a machine word each. Grown with realloc rather
// than by copying into a new block: a large block grows by remapping its
// pages (glibc), so a file of a hundred million empty lines never holds its
// entries twice while they are being made.
class EntryArray {
public:
    EntryArray() = default;
    EntryArray(EntryArray&& other) noexcept;
    EntryArray& operator=(EntryArray&& other) noexcept;
    EntryArray(const EntryArray&) = delete;
    EntryArray& operator=(const EntryArray&) = delete;
    ~EntryArray();

    std::size_t size() const { return m_size; }
    std::uint64_t& operator[](std::size_t index) { return m_data[index]; }
    std::uint64_t operator[](std::size_t index) const { return m_data[index]; }
    void push_back(std::uint64_t entry) {
        if (m_size == m_capacity)
            reserve(m_capacity < 1024 ? 1024 : m_capacity * 2);
        m_data[m_size++] = entry;
    }
    void erase(std::size_t index);
    void reserve(std::size_t capacity);

private:
    std::uint64_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

class LineStore {
public:
    // The longest line that can keep its place in the text; a longer one is
    // held on its own.
    static constexpr std::size_t kMaxPlaceLength = (std::size_t{1} << 15) - 1;

    LineStore() = default;
    // Copies of the lines (the blank roster, tests); not the way a file
    // comes in.
    LineStore(std::initializer_list<std::string_view> lines);
    LineStore(const std::vector<std::string>& lines);
    // The text (growing as it is read), its lines to be added by addPlace.
    explicit LineStore(TextBuffer text);

    LineStore(LineStore&&) noexcept = default;
    LineStore& operator=(LineStore&&) noexcept = default;
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    std::size_t size() const { return m_entries.size(); }
    // Valid until the store next changes.
    std::string_view operator[](std::size_t index) const {
        const std::uint64_t entry = m_entries[index];
        if (entry & kOwnFlag)
            return m_own[entry & ~kOwnFlag];
        return {m_text.data() + (entry & kOffsetMask),
                static_cast<std::size_t>(entry >> kLengthShift)};
    }
    std::vector<std::string> lines() const;

    TextBuffer& text() { return m_text; }
    // Adds the line at bytes [offset, offset + length) of the text; the
    // length is at most kMaxPlaceLength.
    void addPlace(std::size_t offset, std::size_t length) {
        m_entries.push_back(offset | std::uint64_t{length} << kLengthShift);
    }

    void replace(std::size_t index, std::string_view line);
    // Writes `bytes` over the line from byte `offset` on; they must lie
    // inside the line and must not point into the store.
    void patch(std::size_t index, std::size_t offset, std::string_view bytes);
    void push_back(std::string_view line);
    void erase(std::size_t index);

    friend bool operator==(const LineStore& a, const LineStore& b);

private:
    // An entry is either a place in the text (offset in the low 48 bits, the
    // length in the 15 above) or, with the top bit set, the index of a line
    // held on its own.
    static constexpr int kLengthShift = 48;
    static constexpr std::uint64_t kOwnFlag = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kLengthShift) - 1;

    char* bytesOf(std::uint64_t entry);
    std::uint64_t ownLine(std::string_view line);
    void dropOwnLine(std::uint64_t entry);

    TextBuffer m_text;
    EntryArray m_entries;
    std::vector<std::string> m_own;
    std::vector<std::size_t> m_freeOwn; // slots of m_own no line uses
};

} // namespace zub
