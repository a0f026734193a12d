// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace zub {

// Keeps lines behind 64-bit entries, each naming either a place in the shared text or a slot in
// m_own. Edits go through the entry: replace and patch write over the bytes where they stand,
// while a line that outgrows its place moves to a slot through ownLine. Erasing such a line frees
// its slot for the next one. Indexes and offsets are not checked here, so callers must pass valid
// ones.
LineStore::LineStore(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines)
        push_back(line);
}

LineStore::LineStore(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size();
    m_text.room(total);
    m_entries.room(lines.size());
    for (const std::string& line : lines) {
        // The length has 15 bits, up to 32767; a length of 32768 shifted by 48 would set bit 63,
        // the flag of a line held on its own.
        if (line.size() > kMaxPlaceLength) {
            m_entries.push_back(ownLine(line));
        } else {
            // The place is taken before the append, while the text's size is still the offset
            // where this line will start.
            addPlace(m_text.size(), line.size());
            m_text.append(line);
        }
    }
}

LineStore::LineStore(TextBuffer text) : m_text(std::move(text)) {}

char* LineStore::bytesOf(std::uint64_t entry) {
    if (entry & kOwnFlag)
        return m_own[entry & ~kOwnFlag].data();
    return m_text.data() + (entry & kOffsetMask);
}

std::vector<std::string> LineStore::lines() const {
    std::vector<std::string> lines;
    lines.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        lines.emplace_back((*this)[i]);
    return lines;
}

std::uint64_t LineStore::ownLine(std::string_view line) {
    std::size_t slot;
    if (m_freeOwn.empty()) {
        slot = m_own.size();
        m_own.emplace_back(line);
    } else {
        slot = m_freeOwn.back();
        m_own[slot].assign(line);
        // The slot leaves the free list only after the assignment, so if that throws the slot is
        // still listed as free.
        m_freeOwn.pop_back();
    }
    return kOwnFlag | slot;
}

void LineStore::dropOwnLine(std::uint64_t entry) {
    if (entry & kOwnFlag) {
        const std::size_t slot = entry & ~kOwnFlag;
        // Swapping with an empty string gives the memory back, which clear() need not do.
        std::string().swap(m_own[slot]);
        m_freeOwn.push_back(slot);
    }
}

void LineStore::replace(std::size_t index, std::string_view line) {
    std::uint64_t& entry = m_entries[index];
    if (entry & kOwnFlag) {
        m_own[entry & ~kOwnFlag].assign(line);
    } else if (line.size() <= (entry >> kLengthShift)) {
        // A line that fits its place is written there; what it leaves of the
        // place is no longer part of any line.
        std::memmove(bytesOf(entry), line.data(), line.size());
        // The offset stays and the length shrinks: a 10-byte place given 4 bytes becomes a 4-byte
        // place, so a later 7-byte line no longer fits and gets a slot.
        entry = (entry & kOffsetMask) | std::uint64_t{line.size()} << kLengthShift;
    } else {
        entry = ownLine(line);
    }
}

void LineStore::patch(std::size_t index, std::size_t offset, std::string_view bytes) {
    std::memcpy(bytesOf(m_entries[index]) + offset, bytes.data(), bytes.size());
}

void LineStore::push_back(std::string_view line) {
    insert(size(), line);
}

void LineStore::insert(std::size_t index, std::string_view line) {
    // Room is made before ownLine takes a slot, so a failed allocation of the entries cannot leave
    // a slot that no entry names.
    m_entries.room(1);
    m_entries.insert(index, ownLine(line));
}

std::size_t LineStore::bytes() const {
    // A short line lives inside its string.
    const std::size_t inPlace = std::string().capacity();
    std::size_t bytes = m_text.capacity() + m_entries.capacity() * sizeof(std::uint64_t) +
                        m_own.capacity() * sizeof(std::string) +
                        m_freeOwn.capacity() * sizeof(std::size_t);
    for (const std::string& line : m_own)
        if (line.capacity() > inPlace)
            bytes += line.capacity() + 1;
    return bytes;
}

void LineStore::erase(std::size_t index) {
    dropOwnLine(m_entries[index]);
    m_entries.erase(index);
}

bool operator==(const LineStore& a, const LineStore& b) {
    if (a.size() != b.size())
        return false;
    // Lines are compared by their bytes, so a line in the text equals the same line held on its
    // own.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace zub
