// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// What one step keeps of the roster's changes: the changed bytes of a line,
// not the line; the old lines of a whole replacement moved, not copied;
// nothing for a change that left every byte as it was. Undo and redo go
// through the roster's own changes, so its view hears of each.
#include "LineChanges.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace zub {
namespace {

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("00 line " + std::to_string(i) + std::string(90, 'x'));
    return lines;
}

class Recording : public ::testing::Test {
protected:
    explicit Recording(std::vector<std::string> start = numberedLines(1000))
        : lines(std::move(start)), first(lines.lines()) {
        lines.setRecorder(&changes);
    }

    // Undo gives the first lines back, redo the last; the recorder is on
    // again afterwards.
    void expectUndoAndRedo() {
        const std::vector<std::string> last = lines.lines();
        changes.undo(lines);
        EXPECT_EQ(lines.lines(), first);
        changes.redo(lines);
        EXPECT_EQ(lines.lines(), last);
        EXPECT_EQ(lines.setRecorder(nullptr), &changes);
    }

    LineList lines;
    const std::vector<std::string> first;
    LineChanges changes;
};

TEST_F(Recording, AReplacedLineKeepsOnlyItsChangedBytes) {
    for (int i = 0; i < lines.count(); ++i) {
        std::string line(lines.get(i));
        line.replace(0, 2, i % 2 ? "17" : "04");
        lines.put(i, std::move(line));
    }
    changes.seal();
    // Two bytes before and two after for each line, and its place: far less
    // than a copy of the lines (about 100 bytes each).
    EXPECT_LT(changes.bytes(), 1000u * 32u);
    expectUndoAndRedo();
}

TEST_F(Recording, APatchedLineKeepsOnlyItsChangedBytes) {
    for (int i = 0; i < lines.count(); ++i)
        lines.patch(i, 1, i % 3 ? "00 lime" : "17 line");
    changes.seal();
    EXPECT_LT(changes.bytes(), 1000u * 32u);
    expectUndoAndRedo();
}

// Undo and redo of a step over many lines tell the view once.
TEST_F(Recording, UndoOfManyLinesTellsTheViewOnce) {
    struct Changes : LineList::Observer {
        std::vector<std::pair<int, int>> ranges;
        void beginReset() override {}
        void endReset() override {}
        void beginInsert(int, int) override {}
        void endInsert() override {}
        void beginRemove(int, int) override {}
        void endRemove() override {}
        void lineChanged(int index) override { ranges.emplace_back(index, index); }
        void linesChanged(int first, int last) override { ranges.emplace_back(first, last); }
    } view;
    for (int i = 10; i < 500; ++i)
        lines.patch(i, 1, "42");
    lines.setObserver(&view);
    changes.undo(lines);
    EXPECT_EQ(view.ranges, (std::vector<std::pair<int, int>>{{10, 499}}));
    changes.redo(lines);
    EXPECT_EQ(view.ranges, (std::vector<std::pair<int, int>>{{10, 499}, {10, 499}}));
    lines.setObserver(nullptr);
    expectUndoAndRedo();
}

TEST_F(Recording, LinesOfAnotherLengthInsertedAndRemoved) {
    lines.put(3, "03 short");
    lines.put(4, std::string(lines.get(4)) + " longer");
    lines.insert(0, "first");
    lines.add("last");
    lines.del(10);
    lines.put(0, "");
    lines.del(lines.count() - 1);
    EXPECT_FALSE(changes.empty());
    expectUndoAndRedo();
}

TEST_F(Recording, AWholeReplacementMovesTheOldLines) {
    const char* const oldFirst = lines.get(0).data();
    lines.assign(numberedLines(5));
    const char* const newFirst = lines.get(0).data();
    lines.put(1, "changed after");

    changes.undo(lines);
    EXPECT_EQ(lines.lines(), first);
    EXPECT_EQ(lines.get(0).data(), oldFirst);
    changes.redo(lines);
    EXPECT_EQ(lines.count(), 5);
    EXPECT_EQ(lines.get(1), "changed after");
    EXPECT_EQ(lines.get(0).data(), newFirst);
}

TEST_F(Recording, ChangesThatLeaveEveryByteKeepNothing) {
    lines.put(7, std::string(lines.get(7)));
    lines.patch(8, 1, lines.get(8).substr(0, 2));
    lines.assign(numberedLines(1000));
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace zub
