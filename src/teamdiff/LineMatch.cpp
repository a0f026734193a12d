// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineMatch.h"

#include "DiffText.h"

#include <algorithm>
#include <cstring>

namespace zub {

namespace {

// The bytes that name a line within its kind: a player's name (a line cut
// short of it counts as ending in spaces there, so the cut is a change of
// that player, not another player), a header's first word; line 1 needs
// none.
std::string_view keyOf(const TeamText& text, std::size_t i) {
    const std::string_view line = text.line(i);
    switch (text.kind(i)) {
    case LineKind::Batter:
    case LineKind::Pitcher:
        return diffLayout().nameIn(line);
    case LineKind::FirstLine:
        return {};
    case LineKind::Header:
        break;
    }
    return firstWordOf(line);
}

bool sameKey(LineKind kind, std::string_view x, std::string_view y) {
    if (!isPlayer(kind))
        return x == y;
    if (x.size() > y.size())
        std::swap(x, y);
    return y.compare(0, x.size(), x) == 0 &&
           y.find_first_not_of(' ', x.size()) == std::string_view::npos;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}

// A player's name is hashed at its full width, the part a line lacks as
// spaces, so that names sameKey takes as one hash alike.
std::uint64_t hashKey(LineKind kind, std::string_view key) {
    std::uint64_t h = mix(0x5851F42D4C957F2Du, static_cast<std::uint64_t>(kind));
    const std::size_t width =
        isPlayer(kind) ? diffLayout().name.last - diffLayout().name.first + 1 : key.size();
    if (!isPlayer(kind))
        h = mix(h, key.size());
    for (std::size_t at = 0; at < width; at += 8) {
        char bytes[8];
        if (at + 8 <= key.size()) {
            std::memcpy(bytes, key.data() + at, 8);
        } else {
            for (std::size_t k = 0; k < 8; ++k)
                bytes[k] = at + k < key.size() ? key[at + k] : at + k < width ? ' ' : '\0';
        }
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        h = mix(h, word);
    }
    return h;
}

// Open addressing over the lines of one file: each key's last line so far,
// with 32 bits of its hash, so that a probe reads another line's bytes only
// when the hashes agree.
class KeyTable {
public:
    explicit KeyTable(std::size_t lines) : m_slots(lines + lines / 2 + 1, kEmpty) {}

    // The slot of `key`: the one that holds it, or the empty one where it
    // belongs.
    template <typename Same> std::uint64_t& find(std::uint64_t hash, Same&& same) {
        const auto fragment = static_cast<std::uint32_t>(hash);
        std::size_t at =
            static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * m_slots.size()) >> 64);
        for (;;) {
            std::uint64_t& slot = m_slots[at];
            if (slot == kEmpty ||
                (static_cast<std::uint32_t>(slot >> 32) == fragment && same(lineOf(slot))))
                return slot;
            if (++at == m_slots.size())
                at = 0;
        }
    }
    // The slot a key's probe starts at brought into the cache ahead of
    // its find: the table is far larger than the cache, the lines are read
    // in order.
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&m_slots[home(hash)]); }
    static std::uint64_t entry(std::uint64_t hash, std::uint32_t line) {
        return (hash << 32) | line;
    }
    static std::uint32_t lineOf(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
    static constexpr std::uint64_t kEmpty = kNoLine;

private:
    std::size_t home(std::uint64_t hash) const {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * m_slots.size()) >>
                                        64);
    }

    std::vector<std::uint64_t> m_slots;
};

// The keys' hashes a few lines ahead of the line at hand, their slots
// fetched meanwhile.
class HashesAhead {
public:
    HashesAhead(const TeamText& text, const KeyTable& table) : m_text(text), m_table(table) {
        for (std::size_t i = 0; i < kAhead && i < text.size(); ++i)
            m_hashes[i] = ahead(i);
    }
    // Line i's hash; call for each line in order.
    std::uint64_t take(std::size_t i) {
        const std::uint64_t hash = m_hashes[i % kAhead];
        if (i + kAhead < m_text.size())
            m_hashes[i % kAhead] = ahead(i + kAhead);
        return hash;
    }

private:
    static constexpr std::size_t kAhead = 16;

    std::uint64_t ahead(std::size_t i) const {
        const std::uint64_t hash = hashKey(m_text.kind(i), keyOf(m_text, i));
        m_table.prefetch(hash);
        return hash;
    }

    const TeamText& m_text;
    const KeyTable& m_table;
    std::uint64_t m_hashes[kAhead] = {};
};

} // namespace

LineMatch::LineMatch(const TeamText& a, const TeamText& b) {
    matchByKey(a, b);
    markOrder(a, b);
}

void LineMatch::matchByKey(const TeamText& a, const TeamText& b) {
    const std::size_t nA = a.size();
    const std::size_t nB = b.size();
    // chain[i]: the A line before i with the same key; timesInB[i]: how often
    // B has the key of which i is A's last line (0, 1, or 2 for more).
    std::vector<std::uint32_t> chain(nA, kNoLine);
    std::vector<std::uint8_t> timesInB(nA, 0);
    m_ofB.assign(nB, kNoLine);
    m_stateB.assign(nB, 0);
    {
        KeyTable table(nA);
        HashesAhead hashesA(a, table);
        for (std::size_t i = 0; i < nA; ++i) {
            const LineKind kind = a.kind(i);
            const std::string_view key = keyOf(a, i);
            const std::uint64_t hash = hashesA.take(i);
            std::uint64_t& slot = table.find(hash, [&](std::uint32_t other) {
                return a.kind(other) == kind && sameKey(kind, keyOf(a, other), key);
            });
            if (slot != KeyTable::kEmpty)
                chain[i] = KeyTable::lineOf(slot);
            slot = KeyTable::entry(hash, static_cast<std::uint32_t>(i));
        }
        HashesAhead hashesB(b, table);
        for (std::size_t j = 0; j < nB; ++j) {
            const LineKind kind = b.kind(j);
            const std::string_view key = keyOf(b, j);
            const std::uint64_t slot = table.find(hashesB.take(j), [&](std::uint32_t other) {
                return a.kind(other) == kind && sameKey(kind, keyOf(a, other), key);
            });
            if (slot == KeyTable::kEmpty)
                continue;
            const std::uint32_t last = KeyTable::lineOf(slot);
            m_ofB[j] = last;
            if (timesInB[last] < 2)
                ++timesInB[last];
            // Compared while A's line is at hand; it counts only if the
            // pair stays a pair of one each.
            if (chain[last] == kNoLine && a.withEnd(last) == b.withEnd(j))
                m_stateB[j] = kEqual;
        }
    }

    m_ofA.assign(nA, kNoLine);
    std::vector<std::uint32_t> shared; // B lines of keys that are not one to one
    for (std::size_t j = 0; j < nB; ++j) {
        const std::uint32_t last = m_ofB[j];
        if (last == kNoLine)
            continue;
        if (chain[last] == kNoLine && timesInB[last] == 1) {
            m_ofA[last] = static_cast<std::uint32_t>(j);
        } else {
            shared.push_back(static_cast<std::uint32_t>(j));
            m_stateB[j] = 0;
        }
    }
    std::vector<std::uint8_t>().swap(timesInB);
    std::stable_sort(shared.begin(), shared.end(),
                     [this](std::uint32_t x, std::uint32_t y) { return m_ofB[x] < m_ofB[y]; });
    std::vector<std::uint32_t> inA;
    std::vector<std::uint32_t> inB;
    for (std::size_t k = 0; k < shared.size();) {
        const std::uint32_t last = m_ofB[shared[k]];
        inB.clear();
        while (k < shared.size() && m_ofB[shared[k]] == last)
            inB.push_back(shared[k++]);
        for (const std::uint32_t j : inB)
            m_ofB[j] = kNoLine;
        inA.clear();
        for (std::uint32_t i = last; i != kNoLine; i = chain[i])
            inA.push_back(i);
        std::reverse(inA.begin(), inA.end());
        matchGroup(a, b, inA, inB);
    }
}

// The lines of one key in both files, each list in file order: first those
// of the same slot number, in order, then the rest in order. Lines without
// a name are no players but blank slots: only those of one slot number are
// the same.
void LineMatch::matchGroup(const TeamText& a, const TeamText& b, std::vector<std::uint32_t>& inA,
                           std::vector<std::uint32_t>& inB) {
    const auto slotOf = [](const TeamText& text, std::uint32_t line) {
        return diffLayout().slotIn(text.line(line));
    };
    std::vector<std::uint32_t> byA = inA;
    std::vector<std::uint32_t> byB = inB;
    std::stable_sort(byA.begin(), byA.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return slotOf(a, x) < slotOf(a, y); });
    std::stable_sort(byB.begin(), byB.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return slotOf(b, x) < slotOf(b, y); });
    for (std::size_t p = 0, q = 0; p < byA.size() && q < byB.size();) {
        const int order = slotOf(a, byA[p]).compare(slotOf(b, byB[q]));
        if (order == 0)
            pair(byA[p++], byB[q++]);
        else if (order < 0)
            ++p;
        else
            ++q;
    }
    const std::uint32_t first = inA.front();
    if (isPlayer(a.kind(first)) && trimmed(diffLayout().nameIn(a.line(first))).empty())
        return;
    std::size_t q = 0;
    for (const std::uint32_t i : inA) {
        if (m_ofA[i] != kNoLine)
            continue;
        while (q < inB.size() && m_ofB[inB[q]] != kNoLine)
            ++q;
        if (q == inB.size())
            break;
        pair(i, inB[q++]);
    }
}

// The longest run of pairs in the same order in both files (patience
// sorting over A's lines in B's order) stays; the other pairs are out of
// order. Most comparisons need none of it: their pairs are in order.
void LineMatch::markOrder(const TeamText& a, const TeamText& b) {
    const std::size_t nB = m_ofB.size();
    const DiffLayout& layout = diffLayout();
    // Pairs of players who changed slot take no part.
    const auto ordered = [&](std::size_t j) {
        const std::uint32_t i = m_ofB[j];
        return i != kNoLine && (!isPlayer(b.kind(j)) || (m_stateB[j] & kEqual) ||
                                layout.slotIn(a.line(i)) == layout.slotIn(b.line(j)));
    };
    std::uint32_t last = 0;
    bool inOrder = true;
    for (std::size_t j = 0; j < nB && inOrder; ++j) {
        if (!ordered(j))
            continue;
        inOrder = last <= m_ofB[j];
        last = m_ofB[j];
    }
    if (inOrder)
        return;
    std::vector<std::uint32_t> ends; // the B line that ends the best run of each length
    std::vector<std::uint32_t> before(nB, kNoLine);
    for (std::size_t j = 0; j < nB; ++j) {
        if (!ordered(j))
            continue;
        const std::uint32_t i = m_ofB[j];
        const auto at = std::lower_bound(
            ends.begin(), ends.end(), i,
            [this](std::uint32_t end, std::uint32_t value) { return m_ofB[end] < value; });
        if (at != ends.begin())
            before[j] = *(at - 1);
        if (at == ends.end())
            ends.push_back(static_cast<std::uint32_t>(j));
        else
            *at = static_cast<std::uint32_t>(j);
        m_stateB[j] |= kOutOfOrder;
    }
    if (ends.empty())
        return;
    for (std::uint32_t j = ends.back(); j != kNoLine; j = before[j])
        m_stateB[j] &= static_cast<std::uint8_t>(~kOutOfOrder);
}

} // namespace zub
