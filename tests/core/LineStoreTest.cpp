// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The line store: lines that stay in the text they were read from, lines
// rewritten in their place, lines that outgrew it and new ones, mixed in any
// order, read back as the plain list of lines they stand for.
#include "LineStore.h"

#include <gtest/gtest.h>

#include <random>

namespace zub {
namespace {

// A store over one text, as a file read leaves it: "ab", "", "cdef", "g".
LineStore storeOverText() {
    TextBuffer text;
    text.append(std::string_view("ab\r\n\ncdef\rg"));
    LineStore store(std::move(text));
    store.addPlace(0, 2);
    store.addPlace(4, 0);
    store.addPlace(5, 4);
    store.addPlace(10, 1);
    return store;
}

TEST(LineStore, PlacesInATextAreItsLines) {
    const LineStore store = storeOverText();
    EXPECT_EQ(store, (std::vector<std::string>{"ab", "", "cdef", "g"}));
    EXPECT_FALSE(store == (std::vector<std::string>{"ab", "", "cdef"}));
    EXPECT_FALSE(store == (std::vector<std::string>{"ab", "", "cdeF", "g"}));
}

// Every change, applied to the store and to a plain list side by side, in a
// long random mix: a line shrunk in its place and grown again, a line held on
// its own and then removed, its slot reused by the next, lines put in
// between others.
TEST(LineStore, ChangesInAnyOrderGiveThePlainListsLines) {
    std::mt19937 random(20261215);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto someLine = [&] {
        std::string line(pick(7), 'x');
        for (char& c : line)
            c = static_cast<char>('a' + pick(26));
        return line;
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        LineStore store = storeOverText();
        std::vector<std::string> plain = {"ab", "", "cdef", "g"};
        for (int step = 0; step < 200; ++step) {
            const std::string line = someLine();
            const std::size_t what = plain.empty() ? 0 : pick(5);
            const std::size_t at = plain.empty() ? 0 : pick(plain.size());
            if (what == 0) {
                store.push_back(line);
                plain.push_back(line);
            } else if (what == 1) {
                store.replace(at, line);
                plain[at] = line;
            } else if (what == 2) {
                store.erase(at);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (what == 3) {
                store.insert(at, line);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), line);
            } else if (!plain[at].empty()) {
                const std::size_t offset = pick(plain[at].size());
                const std::string bytes = line.substr(0, plain[at].size() - offset);
                store.patch(at, offset, bytes);
                plain[at].replace(offset, bytes.size(), bytes);
            }
            ASSERT_EQ(store.lines(), plain) << "step " << step;
        }
    }
}

TEST(LineStore, ALineLongerThanAnyPlaceIsKeptWhole) {
    const std::string longest(LineStore::kMaxPlaceLength + 1, 'w');
    LineStore store(std::vector<std::string>{"a", longest, "b"});
    EXPECT_EQ(store, (std::vector<std::string>{"a", longest, "b"}));
    store.replace(0, longest);
    EXPECT_EQ(store[0], longest);
}

} // namespace
} // namespace zub
