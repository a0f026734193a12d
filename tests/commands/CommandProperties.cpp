// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Properties of the commands on any roster and in any order: a command that
// fails leaves every line as it was; Reorder Slots twice is Reorder Slots
// once; on a roster in slot order, switching two slots twice restores it.
#include "AddPlayer.h"
#include "ApplyPlayerLine.h"
#include "ClearAll.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "Errors.h"
#include "MaskedEntryFields.h"
#include "PlayerLineGenerators.h"
#include "PlayerSwitch.h"
#include "ReadPlayerLine.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "TeamHeader.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace zub {
namespace {

// What the main window holds besides the roster, as its handlers use it.
struct Editor {
    LineList roster;
    test::MaskedEntryFields fields;
    int selected = -1;
    PlayerType type = PlayerType::BatterStarting;
    std::string defenseWord = "DEF";
};

// A dialog field's text: two characters, mostly a slot number.
rc::Gen<std::string> switchText() {
    return rc::gen::weightedOneOf<std::string>({
        {4, rc::gen::map(rc::gen::inRange(0, 40), twoDigitSlot)},
        {1, rc::gen::map(rc::gen::inRange(0, 10),
                         [](int digit) { return " " + std::to_string(digit); })},
        {1, rc::gen::element(std::string("  "), std::string("5 "), std::string("*B"))},
    });
}

// A text of the field's full width, as typing could leave it.
rc::Gen<std::string> fieldTextFor(int number) {
    return test::bytesOfLength(fieldLayout(number).width);
}

enum class Command {
    Select,
    ChooseType,
    Type,
    Read,
    Apply,
    ClearLine,
    AddPlayer,
    Remove,
    Reorder,
    Switch,
    ToggleDefense,
    WriteHeader,
    ClearAll,
};

// Runs one command, generated on the spot, as its handler would.
void runOne(Editor& e, Command command) {
    switch (command) {
    case Command::Select:
        e.selected = *rc::gen::inRange(-1, e.roster.count() + 1);
        return;
    case Command::ChooseType:
        e.type = *test::anyPlayerType();
        return;
    case Command::Type: {
        const int number =
            kEntryLayout[*rc::gen::inRange<std::size_t>(0, kEntryLayout.size())].number;
        e.fields.set(number, *fieldTextFor(number));
        return;
    }
    case Command::Read:
        readPlayerLine(e.roster, e.selected, e.type, e.fields.fields);
        return;
    case Command::Apply:
        applyPlayerLine(e.roster, e.selected, e.type, e.fields.fields);
        return;
    case Command::ClearLine:
        clearLine(e.roster, e.selected, e.type, e.fields.fields);
        return;
    case Command::AddPlayer: {
        const AddPlayerResult result = addPlayer(e.roster);
        if (!result.rosterFull)
            e.selected = result.selected;
        return;
    }
    case Command::Remove:
        e.selected = removeSlot(e.roster, e.selected);
        return;
    case Command::Reorder:
        reorderSlots(e.roster);
        return;
    case Command::Switch:
        playerSwitch(e.roster, *switchText(), *switchText());
        return;
    case Command::ToggleDefense:
        e.defenseWord = toggleDefense(e.roster, e.defenseWord);
        return;
    case Command::WriteHeader:
        writeTeamHeader(e.roster, e.fields.fields[20], e.fields.fields[21], e.fields.fields[22],
                        e.fields.fields[23]);
        return;
    case Command::ClearAll:
        clearAllRoster(e.roster, e.defenseWord);
        return;
    }
}

rc::Gen<Command> anyCommand() {
    return rc::gen::element(Command::Select, Command::ChooseType, Command::Type, Command::Read,
                            Command::Apply, Command::ClearLine, Command::AddPlayer, Command::Remove,
                            Command::Reorder, Command::Switch, Command::ToggleDefense,
                            Command::WriteHeader, Command::ClearAll);
}

RC_GTEST_PROP(CommandProperty, AFailingCommandLeavesTheRosterUnchanged, ()) {
    Editor e;
    e.roster.assign(*test::anyRoster());
    e.selected = *rc::gen::inRange(-1, e.roster.count() + 1);
    const int steps = *rc::gen::inRange(1, 30);
    bool anyFailed = false;
    for (int step = 0; step < steps; ++step) {
        const Command command = *anyCommand();
        const std::vector<std::string> before = e.roster.lines();
        try {
            runOne(e, command);
        } catch (const Error&) {
            anyFailed = true;
            RC_ASSERT(e.roster.lines() == before);
        }
    }
    RC_CLASSIFY(anyFailed, "a command failed");
}

// A roster after one Reorder Slots; a roster that cannot be numbered (an
// empty or one-character player line) is not a case.
void numberAnyRoster(LineList& roster) {
    roster.assign(*test::anyRoster());
    try {
        reorderSlots(roster);
    } catch (const Error&) {
        RC_DISCARD("the roster cannot be numbered");
    }
}

RC_GTEST_PROP(CommandProperty, ReorderSlotsTwiceIsReorderSlotsOnce, ()) {
    LineList roster;
    numberAnyRoster(roster);
    const std::vector<std::string> once = roster.lines();
    reorderSlots(roster);
    RC_ASSERT(roster.lines() == once);
}

RC_GTEST_PROP(CommandProperty, SwitchingTwoSlotsTwiceRestoresARosterInSlotOrder, ()) {
    LineList roster;
    numberAnyRoster(roster);
    const std::vector<std::string> inOrder = roster.lines();
    const std::string first = *switchText();
    const std::string second = *switchText();
    bool switched = false;
    try {
        switched = !playerSwitch(roster, first, second).notFound;
        playerSwitch(roster, first, second);
    } catch (const Error&) {
        // A number that is not one: refused before anything changed.
    }
    RC_CLASSIFY(switched && first != second, "two different slots switched");
    RC_ASSERT(roster.lines() == inOrder);
}

} // namespace
} // namespace zub
