// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Undo and redo through the real window, keys pressed as a user presses
// them: every handler that changes the roster is taken back by Ctrl+Z and
// put again by Ctrl+Shift+Z or Ctrl+Y; commands that change nothing leave no
// step; typing in a field that no step has taken in is restored first; a new
// change drops what could be redone; the history stays within its memory
// limit.

#include "AppSession.h"
#include "BlankRoster.h"
#include "EntryLayout.h"
#include "PlayerFields.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace zub;
using namespace zub::test;

namespace {

// What the user sees of the roster and the entry row.
struct Shown {
    std::vector<std::string> lines;
    std::string defenseWord;
    int selected;
    std::vector<std::string> fields; // MaskEdit1 to MaskEdit24, then MaskEdit26
    bool applyEnabled;
    PlayerType type;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "selected " << s.selected << ", word " << s.defenseWord << ", Apply "
        << (s.applyEnabled ? "on" : "off") << ", " << s.lines.size() << " lines, fields:";
    for (const std::string& field : s.fields)
        *os << " [" << field << "]";
}

Shown shown(TForm1& f) {
    Shown s{f.ListBox1->items().lines(), f.Label11->text().toStdString(),
            f.ListBox1->itemIndex(),     {},
            f.Button1->isEnabled(),      f.playerType()};
    for (int number = 1; number <= 26; ++number)
        if (number != 25)
            s.fields.push_back(f.fields()[number].fieldText());
    return s;
}

// The keys go to the window, as the keyboard sends them: shortcuts first,
// then the control with the focus. The window is the active one again once a
// dialog over it has closed, as a window manager makes it.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
}
void undo(TForm1& f) {
    press(&f, Qt::Key_Z);
}
void redoShiftZ(TForm1& f) {
    press(&f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}
void redoY(TForm1& f) {
    press(&f, Qt::Key_Y);
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

struct Session {
    TForm1& f;
    ModalDriver& driver;
    std::string otherTeam;
};

void switchSlots(Session& s, const char* first, const char* second) {
    s.driver.expect([first, second](QWidget* modal) {
        auto* dialog = static_cast<TForm2*>(modal);
        typeInto(dialog->MaskEdit1, QString::fromLatin1(first));
        typeInto(dialog->MaskEdit2, QString::fromLatin1(second));
        click(dialog->Button1);
    });
    click(s.f.Button3);
}

void loadFile(Session& s, const std::string& path) {
    s.driver.expect(
        [path](QWidget* dialog) { acceptFileDialog(dialog, QString::fromStdString(path)); });
    click(s.f.Button6);
}

// Removes the pitcher of slot 11, leaving a gap and room for one slot.
void removeSlot11(Session& s) {
    clickLine(s.f.ListBox1, 12);
    click(s.f.Button10);
}

class UndoRedo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        teamPath = dir.filePath(QStringLiteral("cubs.dat")).toStdString();
        writeBytes(teamPath, withCrLf(sampleTeamLines()));
        LineList other;
        buildBlankRoster(other, "ERR");
        otherPath = dir.filePath(QStringLiteral("other.dat")).toStdString();
        writeBytes(otherPath, withCrLf(other.lines()));
        app = std::make_unique<AppSession>(std::vector<std::string>{teamPath});
        app->show();
    }
    void TearDown() override { EXPECT_TRUE(driver.allUsed()); }

    TForm1& form() { return app->form(); }
    Session session() { return {form(), driver, otherPath}; }
    // The state as a click on the selected line shows it; with no line
    // selected, no player is shown and there is nothing to apply.
    Shown shownAsClicked() {
        if (form().ListBox1->itemIndex() >= 0) {
            clickLine(form().ListBox1, form().ListBox1->itemIndex());
            return shown(form());
        }
        Shown s = shown(form());
        for (int number : kPlayerFieldNumbers)
            s.fields[static_cast<std::size_t>(number < 25 ? number - 1 : number - 2)] =
                std::string(fieldLayout(number).emptyText);
        s.applyEnabled = false;
        return s;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const SeenBox& box : driver.boxes)
            texts.push_back(box.text.toStdString());
        return texts;
    }

    QTemporaryDir dir;
    std::string teamPath;
    std::string otherPath;
    ModalDriver driver;
    std::unique_ptr<AppSession> app;
};

struct StepCase {
    const char* name;
    // Brings the window to where the step starts; ends with a click on a line.
    std::function<void(Session&)> prepare;
    std::function<void(Session&)> act;
};

const StepCase kStepCases[] = {
    {"Apply", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) {
         typeInto(s.f.MaskEdit2, QStringLiteral("Zeile, Todd"));
         typeInto(s.f.MaskEdit7, QStringLiteral("019"));
         click(s.f.Button1);
     }},
    {"ApplyByEnterAsPitcher",
     [](Session& s) {
         click(s.f.RadioButton3);
         clickLine(s.f.ListBox1, 11);
     },
     [](Session& s) {
         typeInto(s.f.MaskEdit26, QStringLiteral("030"));
         QTest::keyClick(s.f.MaskEdit26, Qt::Key_Return);
     }},
    {"TeamHeaderApply", [](Session& s) { clickLine(s.f.ListBox1, 4); },
     [](Session& s) {
         typeInto(s.f.MaskEdit22, QStringLiteral("1985"));
         typeInto(s.f.MaskEdit23, QStringLiteral("CARDS"));
         click(s.f.Button8);
     }},
    {"ClearLine", [](Session& s) { clickLine(s.f.ListBox1, 4); },
     [](Session& s) { click(s.f.Button4); }},
    {"ClearLineAsPitcher",
     [](Session& s) {
         click(s.f.RadioButton3);
         clickLine(s.f.ListBox1, 12);
     },
     [](Session& s) { click(s.f.Button4); }},
    {"ClearAll", [](Session& s) { clickLine(s.f.ListBox1, 4); },
     [](Session& s) { click(s.f.Button5); }},
    {"ClearAllAfterTheWordChanged",
     [](Session& s) {
         click(s.f.Label11);
         clickLine(s.f.ListBox1, 2);
     },
     [](Session& s) { click(s.f.Button5); }},
    {"AddPlayer",
     [](Session& s) {
         removeSlot11(s);
         clickLine(s.f.ListBox1, 5);
     },
     [](Session& s) { click(s.f.Button2); }},
    {"Remove", [](Session& s) { clickLine(s.f.ListBox1, 12); },
     [](Session& s) { click(s.f.Button10); }},
    {"RemoveTheLastLine", [](Session& s) { clickLine(s.f.ListBox1, 36); },
     [](Session& s) { click(s.f.Button10); }},
    {"ReorderSlots",
     [](Session& s) {
         removeSlot11(s);
         clickLine(s.f.ListBox1, 3);
     },
     [](Session& s) { click(s.f.Button11); }},
    {"PlayerSwitch", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) { switchSlots(s, "02", "10"); }},
    {"DefenseToggle", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) { click(s.f.Label11); }},
    {"Load", [](Session& s) { clickLine(s.f.ListBox1, 4); },
     [](Session& s) { loadFile(s, s.otherTeam); }},
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoRedoStep : public UndoRedo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoRedoStep, UndoShowsTheStateBeforeRedoTheStateAfter) {
    Session s = session();
    GetParam().prepare(s);
    const Shown before = shown(form());
    const int steps = form().history().undoCount();

    GetParam().act(s);
    const Shown after = shownAsClicked();
    ASSERT_TRUE(after.lines != before.lines || after.defenseWord != before.defenseWord);
    EXPECT_EQ(form().history().undoCount(), steps + 1);

    undo(form());
    EXPECT_EQ(shown(form()), before);
    redoShiftZ(form());
    EXPECT_EQ(shown(form()), after);
    undo(form());
    EXPECT_EQ(shown(form()), before);
    redoY(form());
    EXPECT_EQ(shown(form()), after);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Handlers, UndoRedoStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoStepCase {
    const char* name;
    std::function<void(Session&)> act;
    const char* box; // a text the box it shows holds, nullptr for none
};

const NoStepCase kNoStepCases[] = {
    {"AddPlayerToAFullRoster", [](Session& s) { click(s.f.Button2); }, "Roster is full."},
    {"RemoveARefusedSlot",
     [](Session& s) {
         clickLine(s.f.ListBox1, 5);
         click(s.f.Button10);
     },
     nullptr},
    {"SwitchWithAMissingSlot", [](Session& s) { switchSlots(s, "05", "35"); },
     "Slot 35 was not found."},
    {"SwitchWithAnEmptyField", [](Session& s) { switchSlots(s, "05", ""); },
     "'  ' is not a valid integer value."},
    // Two blank slots trade places and take each other's numbers back: no
    // byte differs, so there is nothing to take back.
    {"SwitchOfTwoBlankSlots", [](Session& s) { switchSlots(s, "12", "13"); }, nullptr},
    {"SwitchCancelled",
     [](Session& s) {
         s.driver.expect([](QWidget* modal) { click(static_cast<TForm2*>(modal)->Button2); });
         click(s.f.Button3);
     },
     nullptr},
    {"LoadCancelled",
     [](Session& s) {
         s.driver.expect(rejectDialog);
         click(s.f.Button6);
     },
     nullptr},
    {"LoadOfAMissingFile", [](Session& s) { loadFile(s, s.otherTeam + ".missing"); },
     "Cannot open file "},
    {"ApplyWithNothingChanged",
     [](Session& s) {
         clickLine(s.f.ListBox1, 2);
         click(s.f.Button1);
     },
     nullptr},
    {"TeamHeaderApplyWithNothingChanged", [](Session& s) { click(s.f.Button8); }, nullptr},
    {"Save",
     [](Session& s) {
         s.driver.expect([&s](QWidget* dialog) {
             acceptFileDialog(dialog, QString::fromStdString(s.otherTeam + ".saved"));
         });
         click(s.f.Button7);
     },
     nullptr},
    {"AboutBox",
     [](Session& s) {
         s.driver.expect([](QWidget* modal) { modal->close(); });
         click(s.f.Button9);
     },
     nullptr},
    {"PlayerTypeAndSelection",
     [](Session& s) {
         click(s.f.RadioButton3);
         clickLine(s.f.ListBox1, 20);
     },
     nullptr},
};

void PrintTo(const NoStepCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoRedoNoStep : public UndoRedo, public ::testing::WithParamInterface<NoStepCase> {};

TEST_P(UndoRedoNoStep, ChangesNothingAndKeepsTheHistory) {
    // Two steps, the second undone: one to undo, one to redo.
    const std::vector<std::string> loaded = app->lines();
    clickLine(form().ListBox1, 4);
    click(form().Button4);
    const std::vector<std::string> firstStep = app->lines();
    clickLine(form().ListBox1, 1);
    click(form().Button4);
    const std::vector<std::string> secondStep = app->lines();
    undo(form());
    ASSERT_EQ(app->lines(), firstStep);

    Session s = session();
    GetParam().act(s);
    EXPECT_EQ(form().history().undoCount(), 1);
    EXPECT_EQ(form().history().redoCount(), 1);
    EXPECT_EQ(app->lines(), firstStep);
    if (GetParam().box) {
        ASSERT_EQ(driver.boxes.size(), 1u);
        EXPECT_NE(driver.boxes[0].text.indexOf(QString::fromLatin1(GetParam().box)), -1)
            << driver.boxes[0].text.toStdString();
    } else {
        EXPECT_EQ(boxTexts(), std::vector<std::string>{});
    }

    redoY(form());
    EXPECT_EQ(app->lines(), secondStep);
    undo(form());
    undo(form());
    EXPECT_EQ(app->lines(), loaded);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoRedoNoStep, ::testing::ValuesIn(kNoStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoRedo, AFieldChangedByTypingIsRestoredFirst) {
    TForm1& f = form();
    const std::vector<std::string> loaded = app->lines();
    clickLine(f.ListBox1, 4);
    click(f.Button4);
    const std::vector<std::string> cleared = app->lines();
    undo(f);
    ASSERT_EQ(app->lines(), loaded);

    // The first Ctrl+Z takes back the typing, the field keeps the focus.
    clickLine(f.ListBox1, 2);
    typeInto(f.MaskEdit2, QStringLiteral("Some"));
    typeInto(f.MaskEdit2, QStringLiteral("one"));
    ASSERT_NE(f.MaskEdit2->fieldText(), "Zeile, M          ");
    undo(f);
    EXPECT_EQ(f.MaskEdit2->fieldText(), "Zeile, M          ");
    EXPECT_EQ(f.focusWidget(), f.MaskEdit2);
    EXPECT_EQ(f.history().redoCount(), 1);
    // The next has nothing left to undo.
    undo(f);
    EXPECT_EQ(app->lines(), loaded);
    EXPECT_EQ(f.MaskEdit2->fieldText(), "Zeile, M          ");

    // A field that cannot be left (its code position emptied) refuses redo,
    // which would read the fields again.
    f.MaskEdit16->setFocus();
    QTest::keyClick(f.MaskEdit16, Qt::Key_End);
    QTest::keyClick(f.MaskEdit16, Qt::Key_Backspace);
    ASSERT_EQ(f.MaskEdit16->fieldText(), "160- ");
    redoShiftZ(f);
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"Invalid input value.  Use escape key to abandon changes."});
    EXPECT_EQ(f.focusWidget(), f.MaskEdit16);
    EXPECT_EQ(f.MaskEdit16->fieldText(), "160- ");
    EXPECT_EQ(app->lines(), loaded);

    // Ctrl+Z restores the field; then redo goes through.
    undo(f);
    EXPECT_EQ(f.MaskEdit16->fieldText(), "160-8");
    redoY(f);
    EXPECT_EQ(app->lines(), cleared);
    EXPECT_EQ(f.ListBox1->itemIndex(), 4);
    EXPECT_EQ(f.MaskEdit2->fieldText(), std::string(18, ' '));
}

// Ctrl+Z right after an Apply takes the Apply back, line and fields
// together, wherever the focus stayed.
const StepCase kRightAfterApplyCases[] = {
    {"ApplyByEnter", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) {
         typeInto(s.f.MaskEdit3, QStringLiteral("777"));
         QTest::keyClick(s.f.MaskEdit3, Qt::Key_Return);
     }},
    {"ApplyByClick", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) {
         typeInto(s.f.MaskEdit3, QStringLiteral("777"));
         click(s.f.Button1);
     }},
    {"TeamHeaderApplyByClick", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) {
         typeInto(s.f.MaskEdit22, QStringLiteral("1985"));
         click(s.f.Button8);
     }},
    {"TeamHeaderApplyByTabAndEnter", [](Session& s) { clickLine(s.f.ListBox1, 2); },
     [](Session& s) {
         typeInto(s.f.MaskEdit23, QStringLiteral("CARDS"));
         QTest::keyClick(s.f.MaskEdit23, Qt::Key_Tab);
         QTest::keyClick(s.f.Button8, Qt::Key_Return);
     }},
};

class UndoRightAfterApply : public UndoRedo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoRightAfterApply, TakesTheApplyBack) {
    Session s = session();
    GetParam().prepare(s);
    const Shown before = shown(form());
    GetParam().act(s);
    const std::vector<std::string> applied = app->lines();
    ASSERT_NE(applied, before.lines);

    undo(form());
    EXPECT_EQ(shown(form()), before);
    redoY(form());
    EXPECT_EQ(app->lines(), applied);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Applies, UndoRightAfterApply, ::testing::ValuesIn(kRightAfterApplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing that no step has taken in since goes first: the first Ctrl+Z
// restores the field and leaves the roster, the second takes the step back.
struct TypingCase {
    const char* name;
    std::function<void(Session&)> act; // ends with the focus in the field
    TMaskEdit* TForm1::*field;
    const char* textAfterFirstUndo;
};

const TypingCase kTypingCases[] = {
    {"TypingAfterAnApply",
     [](Session& s) {
         typeInto(s.f.MaskEdit3, QStringLiteral("777"));
         QTest::keyClick(s.f.MaskEdit3, Qt::Key_Return);
         typeInto(s.f.MaskEdit3, QStringLiteral("888"));
     },
     &TForm1::MaskEdit3, "777"},
    // Enter applies the player's line there; the header's typing is its own.
    {"EnterInATeamHeaderField",
     [](Session& s) {
         typeInto(s.f.MaskEdit3, QStringLiteral("777"));
         typeInto(s.f.MaskEdit22, QStringLiteral("1985"));
         QTest::keyClick(s.f.MaskEdit22, Qt::Key_Return);
     },
     &TForm1::MaskEdit22, "1984"},
    {"DefenseToggleAfterTyping",
     [](Session& s) {
         typeInto(s.f.MaskEdit3, QStringLiteral("777"));
         click(s.f.Label11);
     },
     &TForm1::MaskEdit3, "366"},
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoAfterTyping : public UndoRedo, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(UndoAfterTyping, RestoresTheFieldThenTakesTheStepBack) {
    Session s = session();
    clickLine(form().ListBox1, 2);
    const Shown before = shown(form());
    GetParam().act(s);
    TMaskEdit* field = form().*GetParam().field;
    const std::vector<std::string> stepped = app->lines();
    ASSERT_NE(stepped, before.lines);
    ASSERT_EQ(form().focusWidget(), field);

    undo(form());
    EXPECT_EQ(field->fieldText(), GetParam().textAfterFirstUndo);
    EXPECT_EQ(app->lines(), stepped);
    EXPECT_EQ(form().focusWidget(), field);
    undo(form());
    EXPECT_EQ(shown(form()), before);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Fields, UndoAfterTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoRedo, EscapeAfterAnApplyRestoresTheTextBeforeTheTyping) {
    TForm1& f = form();
    clickLine(f.ListBox1, 2);
    typeInto(f.MaskEdit3, QStringLiteral("777"));
    QTest::keyClick(f.MaskEdit3, Qt::Key_Return);
    const std::vector<std::string> applied = app->lines();
    typeInto(f.MaskEdit3, QStringLiteral("888"));

    QTest::keyClick(f.MaskEdit3, Qt::Key_Escape);
    EXPECT_EQ(f.MaskEdit3->fieldText(), "366");
    EXPECT_EQ(app->lines(), applied);
}

TEST_F(UndoRedo, ANewChangeDropsWhatCouldBeRedone) {
    TForm1& f = form();
    const std::vector<std::string> loaded = app->lines();
    clickLine(f.ListBox1, 4);
    click(f.Button4);
    undo(f);
    clickLine(f.ListBox1, 1);
    click(f.Button4);
    const std::vector<std::string> second = app->lines();

    redoY(f);
    redoShiftZ(f);
    EXPECT_EQ(app->lines(), second);
    EXPECT_EQ(f.history().redoCount(), 0);
    undo(f);
    EXPECT_EQ(app->lines(), loaded);
    undo(f);
    EXPECT_EQ(app->lines(), loaded);
    EXPECT_EQ(f.history().undoCount(), 0);
}

TEST_F(UndoRedo, TheSwitchDialogTakesNoUndoKeys) {
    TForm1& f = form();
    clickLine(f.ListBox1, 4);
    click(f.Button4);
    const std::vector<std::string> cleared = app->lines();

    std::string typed;
    driver.expect([&](QWidget* modal) {
        auto* dialog = static_cast<TForm2*>(modal);
        typeInto(dialog->MaskEdit1, QStringLiteral("05"));
        press(dialog, Qt::Key_Z);
        press(dialog, Qt::Key_Y);
        typed = dialog->MaskEdit1->fieldText();
        click(dialog->Button2);
    });
    click(f.Button3);
    EXPECT_EQ(typed, "05");
    EXPECT_EQ(app->lines(), cleared);
    EXPECT_EQ(f.history().undoCount(), 1);
}

TEST_F(UndoRedo, AHandlerThatFailsHalfWayLeavesAStepForWhatItDid) {
    // Load reads the file into the roster, then stops at its short first line.
    const std::vector<std::string> loaded = app->lines();
    const std::vector<std::string> shortFirst{"*N  ", "01     6 Trammell, D"};
    writeBytes(otherPath, withCrLf(shortFirst));
    clickLine(form().ListBox1, 4);
    Session s = session();
    loadFile(s, otherPath);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Range check error."});
    ASSERT_EQ(app->lines(), shortFirst);

    undo(form());
    EXPECT_EQ(app->lines(), loaded);
    EXPECT_EQ(form().ListBox1->itemIndex(), 4);
    redoY(form());
    EXPECT_EQ(app->lines(), shortFirst);
    // Reading the team header from the short line stops as Load did.
    EXPECT_EQ(boxTexts(), std::vector<std::string>(2, "Range check error."));
}

TEST_F(UndoRedo, TheHistoryKeepsWithinItsMemoryLimit) {
    TForm1& f = form();
    RosterHistory& history = f.history();
    constexpr std::size_t kLimit = 16 * 1024;
    history.setMemoryLimit(kLimit);

    // Each Apply writes another name into slot 02.
    auto name = [](int n) {
        std::string text = "Player " + std::to_string(n);
        text.resize(18, ' ');
        return text;
    };
    constexpr int kSteps = 200;
    clickLine(f.ListBox1, 2);
    for (int n = 1; n <= kSteps; ++n) {
        typeInto(f.MaskEdit2, QString::fromStdString(name(n)));
        QTest::keyClick(f.MaskEdit2, Qt::Key_Return);
        ASSERT_LE(history.bytes(), kLimit) << "after step " << n;
    }
    const int kept = history.undoCount();
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, kSteps);

    // Undo goes back exactly as far as the steps kept.
    f.ListBox1->setFocus();
    for (int i = 0; i < kSteps; ++i)
        undo(f);
    EXPECT_EQ(app->lines()[2].substr(9, 18), name(kSteps - kept));
    EXPECT_EQ(history.redoCount(), kept);

    // The latest step stays, whatever its size.
    history.setMemoryLimit(1);
    click(f.Button5);
    EXPECT_EQ(history.undoCount(), 1);
    click(f.Label11);
    EXPECT_EQ(history.undoCount(), 1);
    undo(f);
    EXPECT_EQ(f.Label11->text(), "DEF");
    undo(f);
    LineList blank;
    buildBlankRoster(blank, "DEF");
    EXPECT_EQ(app->lines(), blank.lines());
}

} // namespace
