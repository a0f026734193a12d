// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The keyboard on the main window: the Tab order over the enabled controls,
// the arrow keys inside "Select Player Type", Enter as the default button's
// click, and Enter on a focused push button.

#include "AppSession.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace zub;
using namespace zub::test;

namespace {

// Sends key and mouse events to the main window and checks where the focus lands, which controls
// are enabled and what the roster lines hold. The focused widget is turned into a member name
// through a table of accessors, so expected orders are plain lists of strings and a failure prints
// readable names. The fixture opens a new session for each test and fails the test if a message
// box appeared. Three parameterized suites draw on case tables, and two plain tests use the same
// fixture.
struct Named {
    const char* name;
    // A function rather than a pointer, because the table is filled before any window exists; each
    // test passes its own form.
    QWidget* (*control)(TForm1&);
};

// Takes name and accessor from the same token, so the two cannot drift apart. The return type is
// spelled out so that pointers to different widget classes all convert to QWidget*.
#define CONTROL(member)                                                                            \
    {                                                                                              \
#member, [](TForm1 & f) -> QWidget* { return f.member; }                                   \
    }

// The controls the focus can be on, by name; the order does not matter.
const Named kControls[] = {
    CONTROL(GroupBox1),  CONTROL(RadioButton1), CONTROL(RadioButton2), CONTROL(RadioButton3),
    CONTROL(MaskEdit1),  CONTROL(MaskEdit2),    CONTROL(MaskEdit3),    CONTROL(MaskEdit4),
    CONTROL(MaskEdit5),  CONTROL(MaskEdit6),    CONTROL(MaskEdit7),    CONTROL(MaskEdit8),
    CONTROL(MaskEdit9),  CONTROL(MaskEdit10),   CONTROL(MaskEdit11),   CONTROL(MaskEdit12),
    CONTROL(MaskEdit13), CONTROL(MaskEdit14),   CONTROL(MaskEdit15),   CONTROL(MaskEdit16),
    CONTROL(MaskEdit17), CONTROL(MaskEdit18),   CONTROL(MaskEdit19),   CONTROL(MaskEdit20),
    CONTROL(MaskEdit21), CONTROL(MaskEdit22),   CONTROL(MaskEdit23),   CONTROL(MaskEdit24),
    CONTROL(MaskEdit26), CONTROL(Button1),      CONTROL(Button2),      CONTROL(Button3),
    CONTROL(Button4),    CONTROL(Button5),      CONTROL(Button6),      CONTROL(Button7),
    CONTROL(Button8),    CONTROL(Button9),      CONTROL(Button10),     CONTROL(Button11),
    CONTROL(ListBox1),
};

#undef CONTROL

// Searches the table by pointer. A widget that is not listed gives its class name, which matches
// no expected entry, so a stray stop still shows up in the failure text.
std::string nameOf(TForm1& form, QWidget* widget) {
    if (!widget)
        return "(none)";
    for (const Named& named : kControls)
        if (named.control(form) == widget)
            return named.name;
    return widget->metaObject()->className();
}

std::string focused(TForm1& form) {
    return nameOf(form, QApplication::focusWidget());
}

// The target is looked up at each call, so a run of presses follows the focus as it moves. Some
// widget must hold the focus.
void press(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
}

// The main window shown and active, as the user has it after start-up.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { app.show(); }
    // A test that raises a message box fails here even if its own checks passed.
    void TearDown() override { EXPECT_TRUE(driver.boxes.empty()); }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Member order matters: the driver is there before the session starts and outlives it, and
    // `form` can only be bound once `app` is constructed.
    ModalDriver driver;
    AppSession app;
    TForm1& form = app.form();
};

using Names = std::vector<std::string>;

// The player's fields up to MaskEdit15, then the type's own fields.
Names playerFields(const Names& typeFields) {
    Names names{"MaskEdit1",  "MaskEdit2",  "MaskEdit3",  "MaskEdit4",  "MaskEdit5",
                "MaskEdit6",  "MaskEdit7",  "MaskEdit8",  "MaskEdit9",  "MaskEdit10",
                "MaskEdit11", "MaskEdit12", "MaskEdit13", "MaskEdit14", "MaskEdit15"};
    // The type's fields go last because Tab reaches them after MaskEdit15; a pitcher gives 15 + 2
    // = 17 names.
    names.insert(names.end(), typeFields.begin(), typeFields.end());
    return names;
}

const Names kBatterFields{"MaskEdit16", "MaskEdit17", "MaskEdit18", "MaskEdit19"};
// Listed as Tab meets them, so 26 stands before 24.
const Names kPitcherFields{"MaskEdit26", "MaskEdit24"};
// The team header, the list and the command buttons top to bottom.
const Names kHeaderListAndCommands{"MaskEdit20", "MaskEdit21", "MaskEdit22", "MaskEdit23",
                                   "Button8",    "ListBox1",   "Button10",   "Button2",
                                   "Button11",   "Button3",    "Button4",    "Button5",
                                   "Button6",    "Button7",    "Button9"};

// Joins the parts in the order given. Named lists and braced ones such as {"Button1"} can be
// mixed, which keeps the case table short.
Names concat(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct TabCase {
    const char* name;
    QWidget* (*checkType)(TForm1&);
    // Whether Button5 is clicked before the type is chosen, which leaves Button1 disabled for the
    // walk.
    bool clearAllFirst;
    // The stops as Tab meets them from MaskEdit1, round to MaskEdit1.
    Names order;
};

// Only the checked radio button is a stop, so each order names one of the three, just before the
// return to MaskEdit1. The field lists must stay defined above this table, since it copies them
// when it is initialized.
const TabCase kTabCases[] = {
    {"BatterStarting", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, false,
     concat({playerFields(kBatterFields),
             {"Button1"},
             kHeaderListAndCommands,
             {"RadioButton1", "MaskEdit1"}})},
    {"BatterBench", [](TForm1& f) -> QWidget* { return f.RadioButton2; }, false,
     concat({playerFields(kBatterFields),
             {"Button1"},
             kHeaderListAndCommands,
             {"RadioButton2", "MaskEdit1"}})},
    {"Pitcher", [](TForm1& f) -> QWidget* { return f.RadioButton3; }, false,
     concat({playerFields(kPitcherFields),
             {"Button1"},
             kHeaderListAndCommands,
             {"RadioButton3", "MaskEdit1"}})},
    // Clear All disables Apply, which Tab then passes over.
    {"ApplyDisabledAfterClearAll", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, true,
     concat({playerFields(kBatterFields), kHeaderListAndCommands, {"RadioButton1", "MaskEdit1"}})},
};

class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, MovesThroughTheEnabledControlsInTheWindowsOrder) {
    const TabCase& c = GetParam();
    if (c.clearAllFirst)
        click(form.Button5);
    click(c.checkType(form));

    // The first stop is MaskEdit1 itself, where the walk starts.
    const Names expected(c.order.begin() + 1, c.order.end());
    // Choosing the type left the focus on a radio button. The walk needs a known start, or every
    // later name would be shifted.
    click(form.MaskEdit1);
    ASSERT_EQ(focused(form), "MaskEdit1");
    Names forward;
    // One press for each expected stop. BatterStarting lists 15 + 4 + 1 + 15 + 2 = 37 names, so 36
    // presses bring the focus round to MaskEdit1 again.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        forward.push_back(focused(form));
    }
    EXPECT_EQ(forward, expected);

    // Shift+Tab goes the same way back.
    Names backward;
    // Starts from MaskEdit1, where the forward walk ended.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Backtab);
        backward.push_back(focused(form));
    }
    // Skips the closing MaskEdit1 when reversing and puts it at the end instead. Forward stops B,
    // C, MaskEdit1 become C, B, MaskEdit1 on the way back.
    Names reversed(expected.rbegin() + 1, expected.rend());
    reversed.push_back("MaskEdit1");
    EXPECT_EQ(backward, reversed);
}

INSTANTIATE_TEST_SUITE_P(PlayerTypes, TabOrder, ::testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
    const char* name;
    QWidget* (*from)(TForm1&);
    Qt::Key key;
    // Name of the button that must have both the focus and the check mark afterwards.
    const char* to;
    const char* abCaption; // Label2 after the move: "AB" or "INN"
};

// The three buttons form a ring: Right and Down step forward, Left and Up step back.
const ArrowCase kArrowCases[] = {
    {"RightToBench", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, Qt::Key_Right,
     "RadioButton2", "AB"},
    {"RightToPitcher", [](TForm1& f) -> QWidget* { return f.RadioButton2; }, Qt::Key_Right,
     "RadioButton3", "INN"},
    {"LeftFromPitcher", [](TForm1& f) -> QWidget* { return f.RadioButton3; }, Qt::Key_Left,
     "RadioButton2", "AB"},
    {"LeftToStarting", [](TForm1& f) -> QWidget* { return f.RadioButton2; }, Qt::Key_Left,
     "RadioButton1", "AB"},
    {"DownToBench", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, Qt::Key_Down,
     "RadioButton2", "AB"},
    {"DownToPitcher", [](TForm1& f) -> QWidget* { return f.RadioButton2; }, Qt::Key_Down,
     "RadioButton3", "INN"},
    // They go round, as in the classic dialogs.
    {"RightRoundToStarting", [](TForm1& f) -> QWidget* { return f.RadioButton3; }, Qt::Key_Right,
     "RadioButton1", "AB"},
    {"UpRoundToPitcher", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, Qt::Key_Up,
     "RadioButton3", "INN"},
    {"UpFromPitcher", [](TForm1& f) -> QWidget* { return f.RadioButton3; }, Qt::Key_Up,
     "RadioButton2", "AB"},
};

class ArrowKeys : public Keyboard, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeys, MoveBetweenTheRadioButtonsAndCheckThem) {
    const ArrowCase& c = GetParam();
    // This click may itself run the Player Type handler, so the marker texts are set only after
    // it.
    click(c.from(form));
    // Fields that only the Player Type handler empties show whether it ran.
    form.MaskEdit24->setFieldText("X");
    // One marker sits in a pitcher's field and one in a batter's, as both are emptied whichever
    // type is chosen.
    form.MaskEdit16->setFieldText("135-7");

    press(c.key);

    EXPECT_EQ(focused(form), c.to);
    // Gives null if the focus left the radio buttons, and the assertion then stops the test before
    // the pointer is used.
    auto* checked = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isChecked());
    EXPECT_EQ(form.Label2->text().toStdString(), c.abCaption);
    EXPECT_EQ(form.MaskEdit24->fieldText(), " ");
    // An emptied field still has its full width, and the dash of the mask stays in place.
    EXPECT_EQ(form.MaskEdit16->fieldText(), "   - ");
}

INSTANTIATE_TEST_SUITE_P(GroupBox1, ArrowKeys, ::testing::ValuesIn(kArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EnterCase {
    const char* name;
    QWidget* (*focus)(TForm1&);
    bool clearAllFirst;
};

const EnterCase kEnterCases[] = {
    {"InNameField", [](TForm1& f) -> QWidget* { return f.MaskEdit2; }, false},
    {"InTeamCodeField", [](TForm1& f) -> QWidget* { return f.MaskEdit23; }, false},
    {"InList", [](TForm1& f) -> QWidget* { return f.ListBox1; }, false},
    {"OnRadioButton", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, false},
    {"InNameFieldAfterClearAll", [](TForm1& f) -> QWidget* { return f.MaskEdit2; }, true},
    {"InListAfterClearAll", [](TForm1& f) -> QWidget* { return f.ListBox1; }, true},
    {"OnRadioButtonAfterClearAll", [](TForm1& f) -> QWidget* { return f.RadioButton1; }, true},
};

class EnterKey : public Keyboard, public ::testing::WithParamInterface<EnterCase> {};

// Presses both Enter keys with the focus in different places. With Apply enabled the selected line
// takes the new name; after Clear All the roster must stay as it was.
TEST_P(EnterKey, AppliesThePlayerOnlyWhileApplyIsEnabled) {
    const EnterCase& c = GetParam();
    if (c.clearAllFirst)
        click(form.Button5);
    // Checks the premise of the case, since otherwise an unchanged roster could pass for the wrong
    // reason.
    ASSERT_EQ(form.Button1->isEnabled(), !c.clearAllFirst);
    form.ListBox1->setItemIndex(3);
    form.MaskEdit2->setFieldText("Sandberg, R       ");
    const std::vector<std::string> before = app.lines();

    // A widget gets the application's focus only while its window is active.
    form.activateWindow();
    // Focus is set directly because a click could have effects of its own, such as selecting
    // another line in the list.
    c.focus(form)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c.focus(form));
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; Qt reports them
    // separately.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        QTest::keyClick(c.focus(form), key);
        if (c.clearAllFirst) {
            EXPECT_EQ(app.lines(), before);
        } else {
            std::vector<std::string> applied = before;
            applied[3].replace(9, 18, "Sandberg, R       ");
            EXPECT_EQ(app.lines(), applied);
        }
        // Apply is triggered without the focus moving to its button.
        EXPECT_EQ(QApplication::focusWidget(), c.focus(form));
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, EnterKey, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, EnterOnAFocusedButtonClicksThatButtonNotApply) {
    // Slot numbers out of order, and a name waiting in the fields that Apply
    // would write.
    std::string line = app.lines()[1];
    line.replace(0, 2, "07");
    form.ListBox1->items().put(1, line);
    form.MaskEdit2->setFieldText("Sandberg, R       ");
    ASSERT_TRUE(form.Button1->isEnabled());

    form.Button11->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(form), "Button11");
    press(Qt::Key_Return);

    // The number is back to 01, so Button11 did its work.
    EXPECT_EQ(app.lines()[1].substr(0, 2), "01");
    // The waiting name was not written, so Button1 was not clicked as well.
    EXPECT_EQ(app.lines()[1].substr(9, 18), std::string(18, ' '));
}

TEST_F(Keyboard, EnterAfterClearAllWorksAgainOnceALineIsSelected) {
    click(form.Button5);
    ASSERT_FALSE(form.Button1->isEnabled());
    // Row 0 is the team header, so row 2 is slot 02.
    const QRect slot02 = form.ListBox1->visualRect(form.ListBox1->model()->index(2, 0));
    // Item views take mouse events on their viewport, not on the outer widget.
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, slot02.center());
    ASSERT_TRUE(form.Button1->isEnabled());

    QTest::mouseClick(form.MaskEdit2, Qt::LeftButton, {}, QPoint(3, 10));
    QTest::keyClicks(form.MaskEdit2, "Dawson");
    press(Qt::Key_Return);

    // The six typed letters are padded to the 18 columns of the name.
    EXPECT_EQ(app.lines()[2].substr(9, 18), "Dawson            ");
}

} // namespace
