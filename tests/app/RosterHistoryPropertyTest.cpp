// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Any run of roster commands, each run as the window runs a handler (through
// the handler runner, its errors ending it where they occur), with undo and
// redo between them: each undo and redo shows the roster, selection and
// defense word that the step left or found, byte for byte; undoing all gives
// the first roster, redoing all the last.

#include "AddPlayer.h"
#include "ApplyPlayerLine.h"
#include "BlankRoster.h"
#include "ClearAll.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "Errors.h"
#include "HistoryWatcher.h"
#include "MaskedEntryFields.h"
#include "PlayerSwitch.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "RosterHistory.h"
#include "TApplication.h"
#include "TeamHeader.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <ostream>

using namespace zub;

namespace {

// Plays random sequences of roster commands against a small model of the window and checks the
// undo history after each one. The test keeps its own list of before and after states with a
// cursor into it, and the real history must agree with that list in content and in both counts.
// Ordinary commands run through the watched runner, while undo and redo run outside it. At the end
// all steps are undone and then redone.
enum class Kind {
    Apply,
    ClearLine,
    ClearAll,
    Toggle,
    Add,
    Remove,
    Reorder,
    Switch,
    Load,
    Put,
    Undo,
    Redo,
    Select,
    Count
};

// Indexed by the value of Kind, so a new kind needs its name at the same position and must stand
// before Count.
constexpr const char* kKindNames[] = {"Apply",  "ClearLine", "ClearAll", "Toggle", "Add",
                                      "Remove", "Reorder",   "Switch",   "Load",   "Put",
                                      "Undo",   "Redo",      "Select"};

// Takes the kind as an int because the generator draws plain numbers. What a, b and text mean
// depends on the kind, and some kinds ignore them.
struct Op {
    Op(int kind, int a, int b, std::string text)
        : kind(static_cast<Kind>(kind)), a(a), b(b), text(std::move(text)) {}
    Kind kind;
    int a;
    int b;
    std::string text;
};

// RapidCheck finds this overload by argument lookup and uses it to print a failing sequence.
void showValue(const Op& op, std::ostream& os) {
    os << kKindNames[static_cast<int>(op.kind)] << "(" << op.a << ", " << op.b << ", \"" << op.text
       << "\")";
}

// The roster and the window state that the history keeps with it.
struct Seen {
    std::vector<std::string> lines;
    int selected;
    std::string word;
};

struct Window {
    Window() {
        // The blank roster is built before the history exists, so it is the starting point and not
        // a step that can be undone.
        buildBlankRoster(roster, "DEF");
        history = std::make_unique<RosterHistory>(
            roster,
            [this] {
                return RosterHistory::WindowState{selected, word};
            },
            [this](const RosterHistory::WindowState& state, bool) {
                selected = state.selected;
                word = state.defenseWord;
            },
            kTeamHeaderEnd);
        watcher = std::make_unique<HistoryWatcher>(*history);
    }
    Seen seen() const { return {roster.lines(), selected, word}; }
    // Folds any drawn number into a valid index: with 5 lines, 12 gives 2. An empty roster gives
    // -1, which also avoids a division by zero.
    int lineFrom(int n) const { return roster.count() > 0 ? n % roster.count() : -1; }
    PlayerType type(int n) const { return static_cast<PlayerType>(n % 3); }

    void command(const Op& op) {
        switch (op.kind) {
        case Kind::Apply: {
            std::string name = op.text;
            // Random text of any length is padded or cut to the 18 columns of the name.
            name.resize(18, ' ');
            fields.set(2, name);
            applyPlayerLine(roster, lineFrom(op.a), type(op.b), fields.fields);
            break;
        }
        case Kind::ClearLine:
            clearLine(roster, lineFrom(op.a), type(op.b), fields.fields);
            break;
        case Kind::ClearAll:
            clearAllRoster(roster, word);
            // Reached only if the clearing did not throw, so a failed command leaves the selection
            // alone.
            selected = -1;
            break;
        case Kind::Toggle:
            word = toggleDefense(roster, word);
            break;
        case Kind::Add: {
            const AddPlayerResult result = addPlayer(roster);
            // With a full roster the selection stays where it was.
            if (!result.rosterFull)
                selected = result.selected;
            break;
        }
        case Kind::Remove:
            // Set before the removal, so if that throws, the selection remains on the chosen line.
            selected = lineFrom(op.a);
            selected = removeSlot(roster, selected);
            break;
        case Kind::Reorder:
            reorderSlots(roster);
            break;
        case Kind::Switch:
            // The numbers are passed as drawn, from 0 to 39, without being folded to the roster's
            // size.
            playerSwitch(roster, twoDigitSlot(op.a), twoDigitSlot(op.b));
            break;
        case Kind::Load: {
            // Starts with one empty line, so the list is never empty: "" gives one line and
            // "ab\nc" gives "ab" and "c".
            std::vector<std::string> lines(1);
            for (char c : op.text)
                if (c == '\n')
                    lines.emplace_back();
                else
                    lines.back() += c;
            roster.assign(std::move(lines));
            selected = roster.count() > 1 ? 1 : -1;
            break;
        }
        case Kind::Put:
            // The text goes in without padding or cutting, so lines of irregular length also have
            // to survive undo and redo.
            roster.put(lineFrom(op.a), op.text);
            break;
        case Kind::Select:
            selected = lineFrom(op.a);
            break;
        case Kind::Undo:
            history->undo();
            break;
        case Kind::Redo:
            history->redo();
            break;
        case Kind::Count:
            break;
        }
    }

    TApplication application{QStringLiteral("ZUB Player Editor")};
    LineList roster;
    int selected = 1;
    std::string word = "DEF";
    test::MaskedEntryFields fields;
    // Declared after the state it refers to. Destruction runs in reverse, so the watcher goes
    // first, then the history, then the roster.
    std::unique_ptr<RosterHistory> history;
    std::unique_ptr<HistoryWatcher> watcher;
};

void expectSeen(const Window& window, const Seen& expected) {
    RC_ASSERT(window.roster.lines() == expected.lines);
    RC_ASSERT(window.selected == expected.selected);
    RC_ASSERT(window.word == expected.word);
}

RC_GTEST_PROP(RosterHistoryProperty, UndoAndRedoWalkTheRostersTheCommandsMade, ()) {
    // The upper bounds are exclusive: Kind::Count is never drawn, and a and b go up to 39.
    const auto ops = *rc::gen::container<std::vector<Op>>(rc::gen::construct<Op>(
        rc::gen::inRange(0, static_cast<int>(Kind::Count)), rc::gen::inRange(0, 40),
        rc::gen::inRange(0, 40), rc::gen::arbitrary<std::string>()));

    Window window;
    // Each step as the window showed it before and after.
    std::vector<std::pair<Seen, Seen>> steps;
    // Splits `steps`: entries below it can be undone, entries from it on can be redone.
    std::size_t done = 0;
    for (const Op& op : ops) {
        const Seen before = window.seen();
        const auto command = [&] {
            // Changes made before the error stay in the roster and count as a step like any other.
            try {
                window.command(op);
            } catch (const Error&) {
                // A failed command stops where it failed, as a handler does.
            }
        };
        // The undo and redo keys run outside the watch, as the window runs them.
        if (op.kind == Kind::Undo || op.kind == Kind::Redo)
            TApplication::runUnwatched(command);
        else
            TApplication::run(command);
        if (op.kind == Kind::Undo) {
            // Undo shows the state before the latest applied step. With nothing to undo, the
            // window must stay as it was.
            if (done > 0)
                expectSeen(window, steps[--done].first);
            else
                expectSeen(window, before);
        } else if (op.kind == Kind::Redo) {
            // Redo shows the state after the next step and moves the cursor past it.
            if (done < steps.size())
                expectSeen(window, steps[done++].second);
            else
                expectSeen(window, before);
        } else if (window.roster.lines() != before.lines || window.word != before.word) {
            // A new change drops the steps that could be redone: with 3 steps and done at 1, two
            // are cut and the new one becomes the second. A change of selection alone does not
            // come here, so it keeps them.
            steps.resize(done);
            steps.emplace_back(before, window.seen());
            ++done;
        }
        RC_ASSERT(window.history->undoCount() == static_cast<int>(done));
        RC_ASSERT(window.history->redoCount() == static_cast<int>(steps.size() - done));
    }

    while (done > 0) {
        TApplication::runUnwatched([&] { window.history->undo(); });
        expectSeen(window, steps[--done].first);
    }
    // Built separately, so the comparison does not depend on any state recorded during the run.
    LineList first;
    buildBlankRoster(first, "DEF");
    RC_ASSERT(window.roster.lines() == first.lines());
    while (done < steps.size()) {
        TApplication::runUnwatched([&] { window.history->redo(); });
        expectSeen(window, steps[done++].second);
    }
}

} // namespace
