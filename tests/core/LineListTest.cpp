// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The roster list: every access by index is checked, and a refused access
// neither changes the lines nor tells the view anything.
#include "LineList.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace zub {
namespace {

// Records what the view would be told.
class Recorder : public LineList::Observer {
public:
    std::vector<std::string> calls;
    void beginReset() override { calls.push_back("beginReset"); }
    void endReset() override { calls.push_back("endReset"); }
    void beginInsert(int first, int last) override {
        calls.push_back("beginInsert " + std::to_string(first) + " " + std::to_string(last));
    }
    void endInsert() override { calls.push_back("endInsert"); }
    void beginRemove(int first, int last) override {
        calls.push_back("beginRemove " + std::to_string(first) + " " + std::to_string(last));
    }
    void endRemove() override { calls.push_back("endRemove"); }
    void lineChanged(int index) override {
        calls.push_back("lineChanged " + std::to_string(index));
    }
    void linesChanged(int first, int last) override {
        calls.push_back("linesChanged " + std::to_string(first) + " " + std::to_string(last));
    }
};

struct BadAccess {
    const char* name;
    std::function<void(LineList&)> access;
    const char* message;
};

TEST(LineList, AccessOutsideTheListIsRefused) {
    const BadAccess cases[] = {
        {"get no selection", [](LineList& l) { l.get(-1); }, "List index out of bounds (-1)"},
        {"get past the end", [](LineList& l) { l.get(3); }, "List index out of bounds (3)"},
        {"put no selection", [](LineList& l) { l.put(-1, "x"); }, "List index out of bounds (-1)"},
        {"put past the end", [](LineList& l) { l.put(3, "x"); }, "List index out of bounds (3)"},
        {"del no selection", [](LineList& l) { l.del(-1); }, "List index out of bounds (-1)"},
        {"del past the end", [](LineList& l) { l.del(7); }, "List index out of bounds (7)"},
        {"insert before the start", [](LineList& l) { l.insert(-1, "x"); },
         "List index out of bounds (-1)"},
        {"insert past the end", [](LineList& l) { l.insert(4, "x"); },
         "List index out of bounds (4)"},
        {"patch no selection", [](LineList& l) { l.patch(-1, 1, "x"); },
         "List index out of bounds (-1)"},
        {"patch past the end", [](LineList& l) { l.patch(3, 1, "x"); },
         "List index out of bounds (3)"},
    };
    for (const BadAccess& c : cases) {
        SCOPED_TRACE(c.name);
        LineList list({"a", "b", "c"});
        Recorder recorder;
        list.setObserver(&recorder);
        try {
            c.access(list);
            ADD_FAILURE() << "accepted";
        } catch (const EListError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(list.lines(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(LineList, EmptyListHasNoLineZero) {
    LineList list;
    EXPECT_EQ(list.count(), 0);
    try {
        list.get(0);
        FAIL() << "accepted";
    } catch (const EListError& e) {
        EXPECT_EQ(e.index(), 0);
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
}

TEST(LineList, ChangesKeepOrderAndTellTheView) {
    LineList list({"a", "b", "c"});
    Recorder recorder;
    list.setObserver(&recorder);

    list.put(1, "B");
    list.add("d");
    list.del(0);
    list.insert(1, "i");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"B", "i", "c", "d"}));
    EXPECT_EQ(list.get(3), "d");

    list.assign({"x"});
    EXPECT_EQ(list.count(), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);

    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "lineChanged 1", "beginInsert 3 3", "endInsert",
                                  "beginRemove 0 0", "endRemove", "beginInsert 1 1", "endInsert",
                                  "beginReset", "endReset", "beginReset", "endReset"}));
}

// A patch stays inside its line: one that would reach past either end
// writes nothing and tells nobody.
TEST(LineList, PatchWritesInsideTheLineOnly) {
    struct Case {
        const char* name;
        int position;
        const char* bytes;
        const char* result; // nullptr: refused
    };
    const Case cases[] = {
        {"first character", 1, "X", "Xbcd"},   {"up to the last", 3, "XY", "abXY"},
        {"the whole line", 1, "WXYZ", "WXYZ"}, {"nothing", 5, "", "abcd"},
        {"position 0", 0, "X", nullptr},       {"one past the end", 4, "XY", nullptr},
        {"after the end", 5, "X", nullptr},    {"longer than the line", 1, "VWXYZ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineList list({"0", "abcd"});
        Recorder recorder;
        list.setObserver(&recorder);
        if (c.result) {
            list.patch(1, c.position, c.bytes);
            EXPECT_EQ(recorder.calls, std::vector<std::string>{"lineChanged 1"});
        } else {
            EXPECT_THROW(list.patch(1, c.position, c.bytes), ERangeError);
            EXPECT_TRUE(recorder.calls.empty());
        }
        EXPECT_EQ(list.lines(), (std::vector<std::string>{"0", c.result ? c.result : "abcd"}));
    }
}

// A batch tells the view once, the range of the lines it changed; a line
// added or removed inside it first reports what came before.
TEST(LineList, ABatchReportsItsChangesAsOneRange) {
    LineList list({"a", "b", "c", "d", "e"});
    Recorder recorder;
    list.setObserver(&recorder);
    {
        LineList::ChangeBatch batch(list);
        list.patch(3, 1, "D");
        {
            LineList::ChangeBatch inner(list);
            list.put(1, "B");
        }
        EXPECT_TRUE(recorder.calls.empty());
        list.del(4);
        list.patch(0, 1, "A");
    }
    { LineList::ChangeBatch nothing(list); }
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"linesChanged 1 3", "beginRemove 4 4",
                                                        "endRemove", "linesChanged 0 0"}));
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"A", "B", "c", "D"}));
}

// The replaced lines come back whole, for whoever keeps them.
TEST(LineList, ExchangeGivesBackTheLinesItReplaced) {
    LineList list({"old 1", "old 2"});
    const LineStore old = list.exchange({"new"});
    EXPECT_EQ(old, (std::vector<std::string>{"old 1", "old 2"}));
    EXPECT_EQ(list.lines(), std::vector<std::string>{"new"});
}

// What an edit history is told: a put or a patch passes only the run of
// bytes it changed (none when it changed nothing), a removal the removed
// line, a whole replacement the old store itself.
class ChangeLog : public LineList::Recorder {
public:
    std::vector<std::string> calls;
    LineStore before;
    void replaced(int index, std::size_t offset, std::string_view was,
                  std::string_view now) noexcept override {
        calls.push_back("replaced " + std::to_string(index) + " " + std::to_string(offset) + " " +
                        std::string(was) + ">" + std::string(now));
    }
    void inserted(int index, std::string_view line) noexcept override {
        calls.push_back("inserted " + std::to_string(index) + " " + std::string(line));
    }
    void removed(int index, std::string_view line) noexcept override {
        calls.push_back("removed " + std::to_string(index) + " " + std::string(line));
    }
    void replacedAll(LineStore was, const LineStore& now) noexcept override {
        calls.push_back("replacedAll " + std::to_string(was.size()) + ">" +
                        std::to_string(now.size()));
        before = std::move(was);
    }
};

TEST(LineList, TheRecorderIsToldOnlyWhatAChangeReplaced) {
    LineList list({"01 Abel", "02 Baker", "03 Cole"});
    ChangeLog log;
    list.setRecorder(&log);
    list.put(0, "01 Abbot");
    list.put(1, "02 Baker");
    list.put(2, "03 Cole Jr");
    list.patch(1, 1, "07 B");
    list.patch(0, 4, "Ab");
    list.insert(1, "new");
    list.del(0);
    const char* const text = list.get(0).data();
    EXPECT_TRUE(list.exchange({"x"}).lines().empty());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"replaced 0 5 el>bot", "replaced 2 7 > Jr",
                                                   "replaced 1 1 2>7", "inserted 1 new",
                                                   "removed 0 01 Abbot", "replacedAll 3>1"}));
    EXPECT_EQ(log.before.lines(), (std::vector<std::string>{"new", "07 Baker", "03 Cole Jr"}));
    EXPECT_EQ(log.before[0].data(), text);
}

TEST(LineList, LinesAreBytes) {
    const std::string line = std::string("05\0\xFF\r", 5);
    LineList list;
    list.add(line);
    EXPECT_EQ(list.get(0), line);
}

} // namespace
} // namespace zub
