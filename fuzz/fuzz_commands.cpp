// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Any sequence of the editor's commands on a roster made from the input:
// selecting (reading a line into the entry fields) and applying under each
// Player Type, Clear Line, Add Player, Remove, Reorder Slots, Player Switch,
// the defense toggle, Clear All, the team header decode and write-back, a
// save and load, and undo and redo. A command that fails leaves every line
// and the line count as they were; one that succeeds changes only what it
// owns, and the roster always saves and loads back as the same lines.
//
// Each step runs as a handler of the window does, with the roster's history
// recording: a step that changed the lines or the defense word can be taken
// back, each undo and redo gives the roster, selection and word from before
// or after its step, and at the end undoing all gives the first roster byte
// for byte and redoing all the last.
//
// The input: a team file's text up to its first NUL (none: the blank roster),
// then the steps, each a kind and its arguments.

#include "AddPlayer.h"
#include "ApplyPlayerLine.h"
#include "BlankRoster.h"
#include "ClearAll.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "Errors.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "LineList.h"
#include "MaskedEntryFields.h"
#include "MaskedText.h"
#include "PlayerFields.h"
#include "PlayerSwitch.h"
#include "PlayerTypeSetup.h"
#include "ReadPlayerLine.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "RosterHistory.h"
#include "TeamHeader.h"
#include "TeamTextSplitter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zub;

using Lines = std::vector<std::string>;

// The lines that differ between two rosters of the same length.
std::vector<int> changedLines(const Lines& before, const Lines& after) {
    std::vector<int> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(static_cast<int>(i));
    return changed;
}

bool sameLengths(const Lines& before, const Lines& after) {
    return std::equal(
        before.begin(), before.end(), after.begin(), after.end(),
        [](const std::string& a, const std::string& b) { return a.size() == b.size(); });
}

// What follows the slot number.
std::string_view afterSlot(const std::string& line) {
    return std::string_view(line).substr(std::min<std::size_t>(2, line.size()));
}

// A field's text as the program can give it: a value typed or read from a
// roster line, which holds no NUL, CR or LF.
std::string fieldValue(FuzzInput& input, int width) {
    std::string text = input.text(static_cast<std::size_t>(width));
    text.resize(static_cast<std::size_t>(width), ' ');
    for (char& c : text)
        if (c == '\0' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// What the window shows of the roster, and what the history gives back.
struct Seen {
    Lines lines;
    int selected;
    std::string defenseWord;

    bool operator==(const Seen&) const = default;
};

// A Switch Player dialog field after the user's typing.
std::string slotText(FuzzInput& input) {
    MaskedText field(kSlotNumberMask);
    const std::string typed = input.text(3);
    field.insert(0, 0, typed);
    return field.fieldText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t textSize = nul ? static_cast<std::size_t>(nul - data) : size;
    FuzzInput input(data + textSize, size - textSize);
    input.byte(); // the NUL

    LineList roster;
    if (textSize == 0) {
        buildBlankRoster(roster, "DEF");
    } else {
        try {
            roster.assign(splitTeamText(
                std::string_view(reinterpret_cast<const char*>(data), textSize), "fuzz.dat"));
        } catch (const ELineTooLong&) {
            return 0;
        }
    }
    // Add Player stops at 37 lines; a longer file keeps its length.
    const int mostLines = std::max(roster.count(), 37);

    test::MaskedEntryFields fields;
    PlayerType type = PlayerType::BatterStarting;
    int selected = roster.count() > 1 ? 1 : -1;
    std::string defenseCaption = "DEF";

    enum : int { kClearAll = 10, kTeamHeaderApply = 11, kUndo = 15, kRedo = 16, kSteps = 17 };
    RosterHistory history(
        roster,
        [&] {
            return RosterHistory::WindowState{selected, defenseCaption};
        },
        [&](const RosterHistory::WindowState& state, bool rewritesTeamHeader) {
            selected = state.selected;
            defenseCaption = state.defenseWord;
            if (rewritesTeamHeader) {
                // The window reports a line 0 too short in its error box.
                try {
                    decodeTeamHeader(roster, fields.fields[20], fields.fields[21],
                                     fields.fields[22], fields.fields[23]);
                } catch (const Error&) {
                }
            }
        },
        kTeamHeaderEnd);
    const auto seen = [&] { return Seen{roster.lines(), selected, defenseCaption}; };
    // What each step found and left, the first `done` of them done.
    std::vector<std::pair<Seen, Seen>> steps;
    std::size_t done = 0;
    const Lines first = roster.lines();

    Seen found;
    while (!input.done()) {
        found = seen();
        const Lines& before = found.lines;
        const int step = input.below(kSteps);
        // Undo and redo move between steps and begin none, as the window's
        // keys do.
        const bool edit = step != kUndo && step != kRedo;
        if (edit)
            history.beginStep();
        try {
            switch (step) {
            case 0: // the user selects a line (or none)
                selected = input.below(roster.count() + 2) - 1;
                readPlayerLine(roster, selected, type, fields.fields);
                break;
            case 1: // the Player Type
                type = static_cast<PlayerType>(input.below(3));
                for (const PlayerTypeStep& s : playerTypeSetup(type))
                    if (s.kind == PlayerTypeStep::Kind::EnableField ||
                        s.kind == PlayerTypeStep::Kind::DisableField)
                        fields.set(s.field, {});
                break;
            case 2: { // typing into an entry field
                const FieldLayout& row = kEntryLayout[static_cast<std::size_t>(
                    input.below(static_cast<int>(kEntryLayout.size())))];
                fields.set(row.number, fieldValue(input, row.width));
                break;
            }
            case 3: // Apply
                applyPlayerLine(roster, selected, type, fields.fields);
                FUZZ_CHECK(sameLengths(before, roster.lines()));
                FUZZ_CHECK(changedLines(before, roster.lines()).size() <= 1);
                break;
            case 4: // Clear Line
                clearLine(roster, selected, type, fields.fields);
                FUZZ_CHECK(roster.count() == static_cast<int>(before.size()));
                for (const int i : changedLines(before, roster.lines()))
                    FUZZ_CHECK(i == selected);
                break;
            case 5: { // Add Player
                const AddPlayerResult r = addPlayer(roster);
                if (!r.rosterFull)
                    selected = r.selected;
                FUZZ_CHECK(roster.count() <= mostLines);
                break;
            }
            case 6: // Remove
                selected = removeSlot(roster, selected);
                break;
            case 7: // Reorder Slots: only the slot numbers change
                reorderSlots(roster);
                FUZZ_CHECK(sameLengths(before, roster.lines()));
                for (std::size_t i = 0; i < before.size(); ++i)
                    FUZZ_CHECK(afterSlot(before[i]) == afterSlot(roster.lines()[i]));
                break;
            case 8: { // Player Switch
                const std::string first = slotText(input);
                const std::string second = slotText(input);
                const PlayerSwitchResult r = playerSwitch(roster, first, second);
                FUZZ_CHECK(roster.count() == static_cast<int>(before.size()));
                if (r.notFound)
                    FUZZ_CHECK(roster.lines() == before);
                break;
            }
            case 9: // the defense column caption
                defenseCaption = toggleDefense(roster, defenseCaption);
                FUZZ_CHECK(sameLengths(before, roster.lines()));
                break;
            case kClearAll:
                clearAllRoster(roster, defenseCaption);
                clearPlayerFields(fields.fields);
                selected = -1;
                FUZZ_CHECK(roster.count() == 37);
                break;
            case kTeamHeaderApply:
                writeTeamHeader(roster, fields.fields[20], fields.fields[21], fields.fields[22],
                                fields.fields[23]);
                FUZZ_CHECK(sameLengths(before, roster.lines()));
                for (const int i : changedLines(before, roster.lines()))
                    FUZZ_CHECK(i == 0);
                break;
            case 12: // the team header decode after a load
                decodeTeamHeader(roster, fields.fields[20], fields.fields[21], fields.fields[22],
                                 fields.fields[23]);
                break;
            case 13: // the list may have any line selected
                selected = input.below(roster.count() + 2) - 1;
                break;
            case 14: { // Save and Load: the same lines come back
                std::string bytes;
                for (const std::string& line : roster.lines())
                    bytes += line + "\r\n";
                FUZZ_CHECK(splitTeamText(bytes, "fuzz.dat").lines() == roster.lines());
                break;
            }
            case kUndo:
                history.undo();
                if (done > 0)
                    FUZZ_CHECK(seen() == steps[--done].first);
                else
                    FUZZ_CHECK(seen() == found);
                break;
            case kRedo:
                history.redo();
                if (done < steps.size())
                    FUZZ_CHECK(seen() == steps[done++].second);
                else
                    FUZZ_CHECK(seen() == found);
                break;
            }
        } catch (const Error&) {
            // Every step the history holds fits the roster.
            FUZZ_CHECK(edit);
            FUZZ_CHECK(roster.lines() == before);
        }
        const bool recorded = history.endStep();
        const bool changed = roster.lines() != before || defenseCaption != found.defenseWord;
        FUZZ_CHECK(recorded == (changed && edit));
        if (recorded) {
            steps.resize(done);
            steps.emplace_back(std::move(found), seen());
            ++done;
        }
        FUZZ_CHECK(history.undoCount() == static_cast<int>(done));
        FUZZ_CHECK(history.redoCount() == static_cast<int>(steps.size() - done));
    }

    while (history.undoCount() > 0)
        history.undo();
    FUZZ_CHECK(roster.lines() == first);
    while (history.redoCount() > 0)
        history.redo();
    FUZZ_CHECK(roster.lines() == (steps.empty() ? first : steps.back().second.lines));
    // No command puts a line end or a NUL into a line, so a save keeps the
    // line count.
    for (const std::string& line : roster.lines())
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    return 0;
}
