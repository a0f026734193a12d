// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster's lines as bytes. A text read from a file stays whole in one
// buffer, and each line is its place in that text: loading costs the text and
// eight bytes a line, never an allocation per line. A line that is changed
// and still fits its place is written there; only a line that grows, or a new
// one, is held on its own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zub {

// An array of plain values that grows with realloc and leaves its new room
// unfilled. The text is read straight into one, so no byte is written twice;
// and a large block grows by remapping its pages (glibc) rather than by
// copying into a new one, so neither the text of a file read from a pipe nor
// the entries of a hundred million empty lines are ever held twice.
template <typename T> class GrowingArray {
public:
    GrowingArray() = default;
    GrowingArray(GrowingArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    GrowingArray& operator=(GrowingArray&& other) noexcept {
        GrowingArray moved(std::move(other));
        std::swap(m_data, moved.m_data);
        std::swap(m_size, moved.m_size);
        std::swap(m_capacity, moved.m_capacity);
        return *this;
    }
    GrowingArray(const GrowingArray&) = delete;
    GrowingArray& operator=(const GrowingArray&) = delete;
    ~GrowingArray() { std::free(m_data); }

    T* data() { return m_data; }
    const T* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    T& operator[](std::size_t index) { return m_data[index]; }
    const T& operator[](std::size_t index) const { return m_data[index]; }

    // Room for `extra` more values after the last, left as it is; the
    // values keep theirs, but may move.
    T* room(std::size_t extra) {
        if (extra > m_capacity - m_size) {
            const std::size_t capacity = std::max(m_size + extra, m_capacity * 2);
            void* data = std::realloc(m_data, capacity * sizeof(T));
            if (data == nullptr)
                throw std::bad_alloc();
            m_data = static_cast<T*>(data);
            m_capacity = capacity;
        }
        return m_data + m_size;
    }
    // Takes `count` values of the room into the array.
    void grow(std::size_t count) { m_size += count; }
    void cut(std::size_t size) { m_size = size; }
    void push_back(T value) {
        *room(1) = value;
        ++m_size;
    }
    void append(std::span<const T> values) {
        if (!values.empty())
            std::memcpy(room(values.size()), values.data(), values.size() * sizeof(T));
        m_size += values.size();
    }
    void insert(std::size_t index, T value) {
        room(1);
        std::memmove(m_data + index + 1, m_data + index, (m_size - index) * sizeof(T));
        m_data[index] = value;
        ++m_size;
    }
    void erase(std::size_t index) {
        std::memmove(m_data + index, m_data + index + 1, (m_size - index - 1) * sizeof(T));
        --m_size;
    }

private:
    static_assert(std::is_trivially_copyable_v<T>);

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

using TextBuffer = GrowingArray<char>;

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
    // Memory held: the text, the entries and the lines held on their own.
    std::size_t bytes() const;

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
    // Before `index`; size() appends.
    void insert(std::size_t index, std::string_view line);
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
    GrowingArray<std::uint64_t> m_entries;
    std::vector<std::string> m_own;
    std::vector<std::size_t> m_freeOwn; // slots of m_own no line uses
};

} // namespace zub
