// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The roster's history without any window: which handlers leave a step,
// what undo and redo give back (lines, selection, defense word, and whether
// the team header is read again), what drops the history, and how the
// memory limit trims it.
#include "RosterHistory.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace zub {
namespace {

using State = RosterHistory::WindowState;

// Ten lines that all differ, such as "02 line " followed by forty "c". An undo that restores the
// wrong line or mixes up their order therefore can't pass unnoticed.
std::vector<std::string> tenLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i)
        lines.push_back("0" + std::to_string(i) + " line " + std::string(40, 'a' + i));
    return lines;
}

// The first characters of line 0 that a window shows beside the roster.
constexpr std::size_t kHeaderEnd = 27;

// What the window was told to show.
struct Shown {
    State state;
    bool rewritesTeamHeader;
};

// A roster, the state a window keeps beside it, and its history; handlers
// run as the handler runner runs them, an error ending one where it occurs.
class History : public ::testing::Test {
public:
    // Gives the history its two callbacks: one reads the state the window keeps, the other puts a
    // state back and logs the call in `shown`. The first throws while stateUnreadable is set, as
    // if memory had run out.
    History()
        : roster(tenLines()), history(
                                  roster,
                                  [this] {
                                      if (stateUnreadable)
                                          throw std::bad_alloc();
                                      return state;
                                  },
                                  [this](const State& s, bool header) {
                                      state = s;
                                      shown.push_back({s, header});
                                  },
                                  kHeaderEnd) {}

    // Returns what endStep reports: whether the handler left a step. The step is closed after an
    // Error too, so changes made before the error can still be undone. Other exceptions pass
    // through and leave the step open.
    bool run(const std::function<void()>& handler) {
        history.beginStep();
        try {
            handler();
        } catch (const Error&) {
        }
        return history.endStep();
    }
    // One handler that writes `text` over line 1.
    void putLine1(const std::string& text) {
        run([&] { roster.put(1, text); });
    }
    // Checks both counts together, since a new step can change the two at once.
    void expectCounts(int undo, int redo) const {
        EXPECT_EQ(history.undoCount(), undo);
        EXPECT_EQ(history.redoCount(), redo);
    }

    LineList roster;
    State state{1, "DEF"};
    bool stateUnreadable = false;
    std::vector<Shown> shown;
    // Declared last so that the roster, state and log its callbacks use are built before it and
    // destroyed after it.
    RosterHistory history;
};

// Each row runs one handler, then undoes and redoes it. The row says whether a step is expected
// and whether the window must read the team header again.
TEST(RosterHistory, AStepForEachHandlerThatChangedSomething) {
    const struct {
        const char* name;
        std::function<void(LineList&, State&)> handler;
        bool rewritesTeamHeader;
        bool step;
    } cases[] = {
        {"a line changed", [](LineList& r, State&) { r.patch(3, 4, "XY"); }, false, true},
        {"the team header line changed", [](LineList& r, State&) { r.patch(0, 4, "XY"); }, true,
         true},
        {"line 0 changed after the team header (the defense word)",
         [](LineList& r, State&) { r.patch(0, 30, "ERR"); }, false, true},
        {"a line inserted above the team header", [](LineList& r, State&) { r.insert(0, "new"); },
         true, true},
        {"only the defense word", [](LineList&, State& s) { s.defenseWord = "ERR"; }, false, true},
        {"lines inserted and removed, selection moved",
         [](LineList& r, State& s) {
             // The two edits and the move of the selection form one step, so a single undo takes
             // all three back.
             r.insert(2, "new");
             r.del(6);
             s.selected = 2;
         },
         false, true},
        {"every line replaced, header rewritten",
         [](LineList& r, State& s) {
             r.assign(std::vector<std::string>{"*N  E1985", "01"});
             s.selected = 1;
         },
         true, true},
        {"failed half-way",
         [](LineList& r, State&) {
             r.put(1, "01 done");
             r.get(99);
         },
         false, true},
        {"nothing", [](LineList&, State&) {}, false, false},
        {"the same bytes put back", [](LineList& r, State&) { r.put(4, std::string(r.get(4))); },
         false, false},
        {"only the selection", [](LineList&, State& s) { s.selected = 7; }, false, false},
        {"failed before changing",
         [](LineList& r, State&) {
             // Throws before anything has changed, so no step may be left.
             r.get(99);
             r.put(1, "never");
         },
         false, false},
    };
    // Every row gets its own roster, state and history; nothing carries over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(tenLines());
        State state{1, "DEF"};
        std::vector<Shown> shown;
        RosterHistory history(
            roster, [&] { return state; },
            [&](const State& s, bool header) {
                state = s;
                shown.push_back({s, header});
            },
            kHeaderEnd);
        const std::vector<std::string> first = roster.lines();
        const State before = state;

        history.beginStep();
        try {
            c.handler(roster, state);
        } catch (const Error&) {
        }
        EXPECT_EQ(history.endStep(), c.step);
        const std::vector<std::string> last = roster.lines();
        const State after = state;
        EXPECT_EQ(history.undoCount(), c.step ? 1 : 0);

        // For rows without a step both calls must do nothing. The lines are then equal before and
        // after, and the window isn't told anything.
        history.undo();
        EXPECT_EQ(roster.lines(), first);
        history.redo();
        EXPECT_EQ(roster.lines(), last);
        if (!c.step) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // One call for the undo and one for the redo, in that order. The undo shows the state from
        // before the handler and the redo the one from after it: for the row that moves the
        // selection, 1 and then 2.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].state.selected, before.selected);
        EXPECT_EQ(shown[0].state.defenseWord, before.defenseWord);
        EXPECT_EQ(shown[1].state.selected, after.selected);
        EXPECT_EQ(shown[1].state.defenseWord, after.defenseWord);
        EXPECT_EQ(shown[0].rewritesTeamHeader, c.rewritesTeamHeader);
        EXPECT_EQ(shown[1].rewritesTeamHeader, c.rewritesTeamHeader);
    }
}

TEST_F(History, UndoAndRedoWalkTheStepsInOrder) {
    const std::vector<std::string> first = roster.lines();
    putLine1("01 one");
    run([&] { roster.del(5); });
    run([&] { state.defenseWord = "ERR"; });
    const std::vector<std::string> last = roster.lines();
    expectCounts(3, 0);

    // The last step changed only the defense word, so undoing it must leave the lines alone.
    history.undo();
    EXPECT_EQ(state.defenseWord, "DEF");
    EXPECT_EQ(roster.lines(), last);
    history.undo();
    history.undo();
    history.undo(); // nothing left: nothing happens
    EXPECT_EQ(roster.lines(), first);
    expectCounts(0, 3);
    // Three calls for four undos: the one with nothing left didn't reach the window.
    EXPECT_EQ(shown.size(), 3u);

    // One redo more than there are steps, to show that the extra one changes nothing.
    for (int i = 0; i < 4; ++i)
        history.redo();
    EXPECT_EQ(roster.lines(), last);
    EXPECT_EQ(state.defenseWord, "ERR");
    expectCounts(3, 0);
}

// After the undo "01 two" can still be redone. Writing "01 three" drops it, so the next undo goes
// back to "01 one".
TEST_F(History, ANewStepDropsWhatCouldBeRedone) {
    putLine1("01 one");
    putLine1("01 two");
    history.undo();
    putLine1("01 three");
    expectCounts(2, 0);
    history.undo();
    EXPECT_EQ(roster.get(1), "01 one");
}

// The history moves between steps only: inside an open step the keys do
// nothing, and what the step changes is kept as usual.
TEST_F(History, UndoAndRedoDoNothingInsideAStep) {
    // Leaves one step to undo and one to redo, so either call would have something to do if it
    // weren't held back.
    putLine1("01 one");
    putLine1("01 two");
    history.undo();
    EXPECT_FALSE(run([&] { history.undo(); }));
    EXPECT_FALSE(run([&] { history.redo(); }));
    expectCounts(1, 1);
    EXPECT_EQ(roster.get(1), "01 one");
    EXPECT_TRUE(run([&] {
        history.redo();
        roster.put(2, "02 in the step");
    }));
    expectCounts(2, 0);
    EXPECT_EQ(roster.get(1), "01 one");
    history.undo();
    EXPECT_EQ(roster.get(2), tenLines()[2]);
    EXPECT_EQ(roster.get(1), "01 one");
}

// In each case the history can't vouch for the state around a change, so it gives up all its
// steps, those to undo and those to redo.
TEST_F(History, WhatDropsTheHistory) {
    const struct {
        const char* name;
        std::function<void(History&)> act;
    } cases[] = {
        {"a change outside any handler", [](History& h) { h.roster.put(1, "01 outside"); }},
        {"a state unreadable as a handler starts",
         [](History& h) {
             // The state is readable again before the change is made, so it is the failure in
             // beginStep alone that costs the history.
             h.stateUnreadable = true;
             h.history.beginStep();
             h.stateUnreadable = false;
             h.roster.put(1, "01 inside");
             h.history.endStep();
         }},
        {"a state unreadable as a handler ends",
         [](History& h) {
             h.history.beginStep();
             h.roster.put(1, "01 inside");
             // The change was recorded, but the state to show after a redo can't be read, so the
             // step can't be completed.
             h.stateUnreadable = true;
             h.history.endStep();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        History& h = *this;
        // The cases share one fixture. This assignment happens outside a handler and so drops
        // whatever the last case left.
        h.roster.assign(tenLines());
        h.history.setMemoryLimit(RosterHistory::kMemoryLimit);
        // One step to undo and one to redo, so that the loss of both kinds is seen.
        h.putLine1("01 one");
        h.putLine1("01 two");
        h.history.undo();
        ASSERT_EQ(h.history.undoCount(), 1);
        c.act(h);
        // The last case leaves this set, and the step recorded below needs a readable state.
        h.stateUnreadable = false;
        expectCounts(0, 0);
        EXPECT_EQ(h.history.bytes(), 0u);
        // A step after it is recorded as usual.
        h.putLine1("01 later");
        expectCounts(1, 0);
        h.history.undo();
        EXPECT_NE(h.roster.get(1), "01 later");
        h.history.redo();
    }
}

// Undo must not leave steps behind that no longer fit the lines. Here the step can't be applied,
// so undo throws, both steps go, and the window isn't told to show anything.
TEST_F(History, AStepThatCannotBeAppliedLosesTheHistory) {
    putLine1("01 one");
    run([&] { roster.add("added"); });
    // Lines taken away behind the history's back: the added line is gone.
    LineList::Recorder* recorder = roster.setRecorder(nullptr);
    // Eleven lines become nine with the recorder off. The undo then has to remove the added line
    // at index 10, which is no longer there.
    roster.del(roster.count() - 1);
    roster.del(roster.count() - 1);
    roster.setRecorder(recorder);

    EXPECT_THROW(history.undo(), EListError);
    expectCounts(0, 0);
    EXPECT_TRUE(shown.empty());
}

std::string line1(int n) {
    return "01 step " + std::to_string(n) + std::string(100, 'x');
}

// Writes sixty steps under a limit of 4096 bytes. Going over it must bring the history down to at
// most 4096 - 1024 = 3072 bytes, which leaves room for several steps before the next trim.
TEST_F(History, TheMemoryLimitDropsTheOldestStepsToThreeQuarters) {
    constexpr std::size_t kLimit = 4096;
    history.setMemoryLimit(kLimit);
    constexpr int kSteps = 60;
    int trims = 0;
    for (int n = 1; n <= kSteps; ++n) {
        const int steps = history.undoCount();
        putLine1(line1(n));
        ASSERT_LE(history.bytes(), kLimit) << "after step " << n;
        // A step was just added, so a count that didn't grow means that older ones were dropped.
        if (history.undoCount() <= steps) {
            ++trims;
            EXPECT_LE(history.bytes(), kLimit - kLimit / 4) << "after step " << n;
        }
    }
    // More than one trim shows that the history fills up again and is cut again.
    EXPECT_GT(trims, 1);
    const int kept = history.undoCount();
    EXPECT_LT(kept, kSteps);

    // Undo goes back exactly as far as the steps kept.
    while (history.undoCount() > 0)
        history.undo();
    // Undoing all the kept steps stops at the text written just before the oldest of them. If 20
    // of the 60 were kept, that is the text of step 40.
    EXPECT_EQ(roster.get(1), line1(kSteps - kept));
    expectCounts(0, kept);
}

// With a limit of one byte every step is too large, yet the newest must stay or the last change
// couldn't be undone. The second step pushes out the first, so undo stops at the 1000 lines and
// doesn't reach the original ten.
TEST_F(History, TheLatestStepStaysWhateverItsSize) {
    history.setMemoryLimit(1);
    run([&] { roster.assign(std::vector<std::string>(1000, std::string(90, 'z'))); });
    expectCounts(1, 0);
    EXPECT_GT(history.bytes(), 1u);
    run([&] { roster.put(1, "01 small"); });
    expectCounts(1, 0);
    history.undo();
    EXPECT_EQ(roster.count(), 1000);
}

TEST_F(History, StepsStandingUndoneStayUntilTheNextStep) {
    for (int n = 1; n <= 3; ++n)
        putLine1(line1(n));
    history.undo();
    // Two steps are done and one is undone. Lowering the limit now drops none of them, and the
    // redo below still works.
    history.setMemoryLimit(1);
    expectCounts(2, 1);
    history.redo();
    EXPECT_EQ(roster.get(1), line1(3));
    history.undo();
    // The new step first drops the undone one, and the limit then takes the older two, which
    // leaves only itself.
    putLine1(line1(4));
    expectCounts(1, 0);
}

} // namespace
} // namespace zub
