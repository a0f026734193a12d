// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The main window as laid out: every control at its place with its caption or
// initial text, captions inside their boxes with the font actually used, the
// fixed window, and the roster list showing whole 98-character lines.

#include "AppSession.h"

#include <QAccessible>

#include <QFontInfo>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <set>

using namespace zub;
using namespace zub::test;

namespace {

// Checks the shown main window against tables of expected places, captions and spoken names, and
// then drives it with simulated clicks. The tables hold functions rather than widgets, so each row
// finds its control in the form of the test that is running. WindowLayout builds a session for
// each test and shows its form before the body runs; DefenseLink adds helpers for clicking the
// defense caption and reading the word it toggles from the roster lines. Tests that expect a click
// to do nothing compare two WindowState snapshots taken around it.
std::string spaces(int count) {
    return std::string(count, ' ');
}

// A control of the window: where it stands (inside GroupBox1 for the radio
// buttons) and its caption, or for an entry field the text it starts with.
struct Placed {
    const char* name;
    // A function instead of a widget pointer, because the table is built before any form exists.
    QWidget* (*control)(TForm1&);
    int left;
    int top;
    int width;
    int height;
    std::string caption;
    // The caption must fit the tabled box; Label18 shows "Gam" in the box
    // designed for "G".
    bool fitsBox = true;
};

// Expands to two initialisers, the member's name as text for the failure trace and a lambda
// without captures that converts to the function pointer. The lambda's return type turns the
// various control types into QWidget*, so they all fit one table.
#define CONTROL(member) #member, [](TForm1 & f) -> QWidget* { return f.member; }

// Positions are relative to the parent, which for the radio buttons is GroupBox1: RadioButton1 at
// 16, 16 stands at 24, 24 in the window. Label11 and Label27 share the place 438, 64 on purpose,
// since one or the other is shown depending on the player type. Captions of entry fields are their
// blank text, including fixed characters such as the dash in "   - ". A control added directly to
// the form or to GroupBox1 needs a row here, or the check for untabled children fails.
const std::vector<Placed> kPlaces = {
    {CONTROL(GroupBox1), 8, 8, 313, 41, "Select Player Type"},
    {CONTROL(RadioButton1), 16, 16, 113, 17, "Batter - Starting"},
    {CONTROL(RadioButton2), 128, 16, 113, 17, "Batter - Bench"},
    {CONTROL(RadioButton3), 248, 16, 60, 17, "Pitcher"},
    {CONTROL(Label19), 328, 16, 12, 13, "Lg"},
    {CONTROL(MaskEdit20), 344, 16, 17, 21, spaces(1)},
    {CONTROL(Label20), 384, 16, 16, 13, "Div"},
    {CONTROL(MaskEdit21), 408, 16, 17, 21, spaces(1)},
    {CONTROL(Label21), 440, 16, 22, 13, "Year"},
    {CONTROL(MaskEdit22), 480, 16, 33, 21, spaces(4)},
    {CONTROL(Label22), 520, 16, 55, 13, "Team Code"},
    {CONTROL(MaskEdit23), 592, 16, 81, 21, spaces(12)},
    {CONTROL(Button8), 680, 24, 41, 17, "Apply"},

    {CONTROL(Label23), 8, 64, 18, 13, "Pos"},
    {CONTROL(MaskEdit1), 8, 80, 19, 21, spaces(2)},
    {CONTROL(Label1), 36, 64, 28, 13, "Name"},
    {CONTROL(MaskEdit2), 36, 80, 115, 21, spaces(18)},
    {CONTROL(Label2), 160, 64, 14, 13, "AB"},
    {CONTROL(MaskEdit3), 160, 80, 25, 21, spaces(3)},
    {CONTROL(Label3), 192, 64, 8, 13, "H"},
    {CONTROL(MaskEdit4), 192, 80, 25, 21, spaces(3)},
    {CONTROL(Label4), 224, 64, 13, 13, "2B"},
    {CONTROL(MaskEdit5), 224, 80, 25, 21, spaces(3)},
    {CONTROL(Label5), 256, 64, 13, 13, "3B"},
    {CONTROL(MaskEdit6), 256, 80, 25, 21, spaces(3)},
    {CONTROL(Label6), 288, 64, 16, 13, "HR"},
    {CONTROL(MaskEdit7), 288, 80, 25, 21, spaces(3)},
    {CONTROL(Label7), 320, 64, 14, 13, "BB"},
    {CONTROL(MaskEdit8), 320, 80, 25, 21, spaces(3)},
    {CONTROL(Label8), 352, 64, 15, 13, "SO"},
    {CONTROL(MaskEdit9), 352, 80, 25, 21, spaces(3)},
    {CONTROL(Label9), 384, 64, 18, 13, "RBI"},
    {CONTROL(MaskEdit10), 384, 80, 25, 21, spaces(3)},
    {CONTROL(Label10), 416, 64, 7, 13, "B"},
    {CONTROL(MaskEdit11), 416, 80, 13, 21, spaces(1)},
    {CONTROL(Label11), 438, 64, 21, 13, "DEF"},
    {CONTROL(Label27), 438, 64, 11, 13, "W"},
    {CONTROL(MaskEdit12), 437, 80, 25, 21, spaces(3)},
    {CONTROL(Label12), 471, 64, 14, 13, "SB"},
    {CONTROL(MaskEdit13), 470, 80, 25, 21, spaces(3)},
    {CONTROL(Label13), 503, 64, 14, 13, "CS"},
    {CONTROL(MaskEdit14), 502, 80, 25, 21, spaces(3)},
    {CONTROL(Label18), 535, 64, 8, 13, "Gam", false},
    {CONTROL(MaskEdit15), 534, 80, 25, 21, spaces(3)},
    {CONTROL(Label26), 567, 64, 14, 13, "ST"},
    {CONTROL(MaskEdit26), 566, 80, 25, 21, spaces(3)},
    {CONTROL(Label24), 597, 64, 15, 13, "HC"},
    {CONTROL(MaskEdit24), 597, 80, 13, 21, spaces(1)},
    {CONTROL(Label14), 618, 64, 32, 13, "Gam-P"},
    {CONTROL(MaskEdit16), 618, 80, 34, 21, "   - "},
    {CONTROL(Label15), 658, 64, 32, 13, "Gam-P"},
    {CONTROL(MaskEdit17), 658, 80, 34, 21, "   - "},
    {CONTROL(Label16), 698, 64, 32, 13, "Gam-P"},
    {CONTROL(MaskEdit18), 698, 80, 34, 21, "   - "},
    {CONTROL(Label17), 738, 64, 32, 13, "Gam-P"},
    {CONTROL(MaskEdit19), 738, 80, 34, 21, "   - "},
    {CONTROL(Button1), 776, 80, 41, 17, "Apply"},

    {CONTROL(ListBox1), 8, 128, 721, 281, ""},
    {CONTROL(Button10), 744, 128, 75, 25, "Remove"},
    {CONTROL(Button2), 744, 160, 75, 25, "Add Player"},
    {CONTROL(Button11), 744, 192, 75, 25, "Reorder Slots"},
    {CONTROL(Button3), 744, 224, 75, 25, "Player Switch"},
    {CONTROL(Button4), 744, 256, 75, 25, "Clear Line"},
    {CONTROL(Button5), 744, 288, 75, 25, "Clear All"},
    {CONTROL(Button6), 744, 320, 75, 25, "Load"},
    {CONTROL(Button7), 744, 352, 75, 25, "Save"},
    {CONTROL(Button9), 744, 384, 75, 25, "About"},
};

#undef CONTROL

// The room a push button or radio button leaves for its caption.
QRect captionRoom(QAbstractButton* button) {
    // The option has to describe the button as the style would see it when painting, because the
    // style works out the contents rectangle from it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // A style may set aside room for the default-button frame on auto-default buttons, which
    // narrows the space for the caption. Leaving the flag out could make the room look larger than
    // it is.
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
}

// Member order matters here: driver is built before the session and destroyed after it, and form
// is bound to app, so it must be declared below it.
class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        // Geometry, visibility and painting are examined by the tests, so they wait until the
        // window is really on screen. A fatal failure in SetUp makes GoogleTest skip the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    ModalDriver driver;
    AppSession app;
    TForm1& form = app.form();
};

TEST_F(WindowLayout, EveryControlAtItsPlaceWithItsCaption) {
    // Collects the controls found through the table, for the reverse check at the end that looks
    // for children without a row.
    std::set<QWidget*> tabled;
    for (const Placed& row : kPlaces) {
        SCOPED_TRACE(row.name);
        QWidget* control = row.control(form);
        ASSERT_NE(control, nullptr);
        tabled.insert(control);
        const QRect at = control->geometry();
        EXPECT_EQ(at.topLeft(), QPoint(row.left, row.top));
        EXPECT_EQ(at.height(), row.height);
        const QFontMetrics metrics = control->fontMetrics();

        if (auto* label = qobject_cast<TLabel*>(control)) {
            EXPECT_EQ(label->text().toStdString(), row.caption);
            // Labels size themselves to their text, from their left edge.
            EXPECT_EQ(at.width(), metrics.horizontalAdvance(label->text()));
            // Label18 is the exception: "Gam" is wider than its 8-pixel box, so just its
            // self-sized width is checked above.
            if (row.fitsBox) {
                EXPECT_LE(metrics.horizontalAdvance(label->text()), row.width);
            }
            EXPECT_LE(metrics.height(), row.height);
            // Skips the width comparison below, which would fail for labels because their width
            // follows the text and not the table.
            continue;
        }
        // From here on the width must match the table exactly. ListBox1 matches none of the casts
        // below, so its row checks place and size and its empty caption is not compared.
        EXPECT_EQ(at.width(), row.width);
        if (auto* field = qobject_cast<TMaskEdit*>(control)) {
            EXPECT_EQ(field->fieldText(), row.caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text().toStdString(), row.caption);
            const QRect room = captionRoom(button);
            EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width());
            EXPECT_LE(metrics.height(), room.height());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(group->title().toStdString(), row.caption);
            EXPECT_LT(metrics.horizontalAdvance(group->title()), row.width);
        }
    }
    // Nothing stands in the window that the tables do not name (the two
    // other windows are its children too).
    for (QWidget* parent : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.GroupBox1)}) {
        // The search does not descend, which keeps out the inner parts of controls, such as the
        // list's viewport. That is why GroupBox1 has to be searched as a second parent to reach
        // the radio buttons.
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            EXPECT_TRUE(tabled.count(child))
                << child->metaObject()->className() << " " << child->objectName().toStdString();
        }
    }
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(WindowLayout, FixedWindowWithCloseAndMinimiseAtItsPlace) {
    EXPECT_EQ(form.windowTitle(), "ZUB Player Editor");
    EXPECT_EQ(form.size(), QSize(824, 416));
    // Equal minimum and maximum sizes are what make the window fixed; the resize to 1000 by 600
    // further down is clamped by them.
    EXPECT_EQ(form.minimumSize(), QSize(824, 416));
    EXPECT_EQ(form.maximumSize(), QSize(824, 416));
    EXPECT_EQ(form.pos(), QPoint(119, 106));
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(119, 106));

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_EQ(form.windowType(), Qt::Window);
    // Without the customize hint the platform would add the buttons it likes.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form.windowIcon().isNull());

    EXPECT_TRUE(form.findChildren<QMenuBar*>().isEmpty());
    EXPECT_TRUE(form.findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(form.findChildren<QStatusBar*>().isEmpty());

    // A resize asked for by program is refused as well.
    form.resize(1000, 600);
    EXPECT_EQ(form.size(), QSize(824, 416));
}

// Qt's own title bar on Wayland has a maximise button whatever the flags say;
// a maximise asked for that way leaves the window as it was.
TEST_F(WindowLayout, MaximiseIsUndone) {
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    // The window system may report state changes later, so the test keeps processing events until
    // the maximised flag is gone or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(form.windowState() & Qt::WindowMaximized); }));
    EXPECT_EQ(form.size(), QSize(824, 416));
    EXPECT_EQ(form.pos(), QPoint(119, 106));
}

TEST_F(WindowLayout, RosterListShowsWholeLinesInAFixedWidthFont) {
    TListBox& list = *form.ListBox1;
    EXPECT_TRUE(QFontInfo(list.font()).fixedPitch())
        << QFontInfo(list.font()).family().toStdString();
    // Measured on the first row, while the list still holds the lines it started with.
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), TListBox::kRowHeight);

    // The blank roster's longest lines are 98 characters; put the widest
    // characters the team files hold into one as well.
    std::string widest = app.lines()[0];
    ASSERT_EQ(widest.size(), 98u);
    // Replaces 18 characters with 18, from index 9 to 26, so the line keeps its length of 98 and
    // the size check in the loop still holds.
    widest.replace(9, 18, "WWWWWWWWWWWWWWWWWW");
    list.items().put(1, widest);
    // A byte outside ASCII, repeated over the whole line. The loop expects 98 characters back from
    // these 98 bytes, and expects them to be no wider than the list has room for.
    list.items().put(2, std::string(98, '\xD1'));
    // Lets pending events run, so that a layout the list has put off is done before scroll bars
    // and rows are measured.
    QTest::qWait(0);

    // The vertical scroll bar stands inside the list: its lines do not all fit.
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        const QString shown = list.model()->index(index, 0).data().toString();
        ASSERT_EQ(shown.size(), 98);
        // The viewport is the list without its frame and its vertical scroll bar, so this is the
        // width a line can really use.
        EXPECT_LE(list.fontMetrics().horizontalAdvance(shown), list.viewport()->width());
        const QRect row = list.visualRect(list.model()->index(index, 0));
        EXPECT_LE(row.x() + row.width(), list.viewport()->width());
    }
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // A hidden bar could still have a range to scroll through; a maximum of 0 shows that there is
    // nothing to the side.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

// What a click could have changed anywhere in the window.
struct WindowState {
    std::vector<std::string> lines;
    std::vector<QString> captions;
    std::vector<std::string> fields;
    int selected;
    // Compares member by member, so a field added to this struct joins the comparison by itself
    // but has to be filled in stateOf.
    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(AppSession& app) {
    TForm1& f = app.form();
    WindowState state{app.lines(), {}, {}, f.ListBox1->itemIndex()};
    // Visibility is written into the text, so a label that is hidden or shown without a change of
    // caption still makes two states differ.
    for (TLabel* label : f.findChildren<TLabel*>())
        state.captions.push_back(label->objectName() + "=" + label->text() +
                                 (label->isVisible() ? "" : " (hidden)"));
    for (int number = 1; number <= 26; ++number)
        if (number != 25)
            state.fields.push_back(f.maskEdit(number)->fieldText());
    return state;
}

int bluePixels(QWidget& widget) {
    const QImage painted = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            // The comparison adds 1 or 0. Pure blue (0, 0, 255) counts, black fails on blue, and
            // white fails on red and green. Edge pixels blended with a light background may drop
            // out, so callers ask for more than zero and not for an exact count.
            count += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    return count;
}

struct BatterCase {
    const char* name;
    QRadioButton* (*radio)(TForm1&);
};

const BatterCase kBatterTypes[] = {
    {"BatterStarting", [](TForm1& f) -> QRadioButton* { return f.RadioButton1; }},
    {"BatterBench", [](TForm1& f) -> QRadioButton* { return f.RadioButton2; }},
};

// Takes the parameter through WithParamInterface because WindowLayout is already a Test;
// TestWithParam would bring in a second Test base. The TEST_F cases on this fixture have no
// parameter and must not call GetParam.
class DefenseLink : public WindowLayout, public ::testing::WithParamInterface<BatterCase> {
protected:
    // A click where the user sees the defense caption, on whatever stands there.
    void clickCaptionPlace() {
        // The point lies 2 pixels right of and 6 below the corner of Label11 and Label27 at 438,
        // 64. childAt passes over hidden widgets, so the click lands on whichever label is
        // showing.
        QWidget* there = form.childAt(QPoint(440, 70));
        ASSERT_NE(there, nullptr);
        // mouseClick expects coordinates of the clicked widget, so the window's point is
        // converted: 440, 70 becomes 2, 6 in a label at 438, 64.
        QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(&form, QPoint(440, 70)));
    }
    std::string defenseWords() {
        // The word stands at indexes 61 to 63 of two roster lines, 0 and 25. Joining both, as in
        // "DEF/DEF", lets one comparison catch a toggle that reached just one of them.
        return app.lines()[0].substr(61, 3) + "/" + app.lines()[25].substr(61, 3);
    }
};

TEST_P(DefenseLink, DrawnAsALinkAndTogglesTheDefenseWord) {
    QTest::mouseClick(GetParam().radio(form), Qt::LeftButton);
    TLabel& link = *form.Label11;
    // Drawn blue: the colour of the role the label paints its text with, and
    // blue pixels in what it paints.
    EXPECT_EQ(link.palette().color(link.foregroundRole()), QColor(Qt::blue));
    EXPECT_GT(bluePixels(link), 0);
    // Label12 is the control sample: an ordinary caption must give no blue pixels, or the count
    // for the link would prove nothing.
    EXPECT_EQ(bluePixels(*form.Label12), 0);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(link.isVisible());
    EXPECT_FALSE(form.Label27->isVisible());
    // Confirms that no other widget covers the link at the point the following clicks use.
    EXPECT_EQ(form.childAt(QPoint(440, 70)), &link);

    clickCaptionPlace();
    EXPECT_EQ(link.text(), "ERR");
    EXPECT_EQ(defenseWords(), "ERR/ERR");
    // The label keeps fitting its caption.
    EXPECT_EQ(link.width(), link.fontMetrics().horizontalAdvance("ERR"));

    clickCaptionPlace();
    EXPECT_EQ(link.text(), "DEF");
    EXPECT_EQ(defenseWords(), "DEF/DEF");
}

INSTANTIATE_TEST_SUITE_P(PlayerTypes, DefenseLink, ::testing::ValuesIn(kBatterTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefenseLink, UnderPitcherTheWStandsThereAndNothingToggles) {
    // Toggles to "ERR" first, so that the word shown after the return from Pitcher can be told
    // apart from the initial "DEF".
    clickCaptionPlace();
    ASSERT_EQ(form.Label11->text(), "ERR");
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);

    EXPECT_FALSE(form.Label11->isVisible());
    ASSERT_TRUE(form.Label27->isVisible());
    EXPECT_EQ(form.Label27->text(), "W");
    EXPECT_EQ(form.Label27->pos(), form.Label11->pos());
    EXPECT_EQ(form.childAt(QPoint(440, 70)), form.Label27);
    EXPECT_NE(form.Label27->cursor().shape(), Qt::PointingHandCursor);

    // Taken after the switch to Pitcher, so the captions that the switch itself changes do not
    // count as an effect of the click.
    const WindowState before = stateOf(app);
    clickCaptionPlace();
    EXPECT_EQ(stateOf(app), before);
    EXPECT_EQ(defenseWords(), "ERR/ERR");

    // Back under a batter type the link shows the word it had.
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    EXPECT_TRUE(form.Label11->isVisible());
    EXPECT_FALSE(form.Label27->isVisible());
    EXPECT_EQ(form.Label11->text(), "ERR");
}

TEST_F(DefenseLink, NoOtherLabelReactsToAClick) {
    for (TLabel* label : form.findChildren<TLabel*>()) {
        // Label11 is the one label meant to react. Hidden labels cannot be clicked by a user;
        // Label27, hidden under the batter types, has its own check in the Pitcher test.
        if (label == form.Label11 || !label->isVisible())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // A new snapshot for each label, so a change is reported under the label that caused it.
        const WindowState before = stateOf(app);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(stateOf(app), before);
        EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(driver.boxes.empty());
}

// What a screen reader is told each entry field and button is.
struct SpokenCase {
    const char* name;
    QWidget* (*control)(TForm1&);
    // The expected name under a batter type; the next field holds the one under Pitcher. Six entry
    // fields differ between the two, for example MaskEdit3 with "AB" and "INN".
    const char* batter;
    const char* pitcher;
};

#define CONTROL(member) #member, [](TForm1 & f) -> QWidget* { return f.member; }

const SpokenCase kSpoken[] = {
    {CONTROL(MaskEdit1), "Pos", "Pos"},
    {CONTROL(MaskEdit2), "Name", "Name"},
    {CONTROL(MaskEdit3), "AB", "INN"},
    {CONTROL(MaskEdit4), "H", "H"},
    {CONTROL(MaskEdit5), "2B", "2B"},
    {CONTROL(MaskEdit6), "3B", "3B"},
    {CONTROL(MaskEdit7), "HR", "HR"},
    {CONTROL(MaskEdit8), "BB", "BB"},
    {CONTROL(MaskEdit9), "SO", "SO"},
    {CONTROL(MaskEdit10), "RBI", "ERA"},
    {CONTROL(MaskEdit11), "B", "T"},
    {CONTROL(MaskEdit12), "DEF", "W"},
    {CONTROL(MaskEdit13), "SB", "L"},
    {CONTROL(MaskEdit14), "CS", "S"},
    {CONTROL(MaskEdit15), "Gam", "Gam"},
    {CONTROL(MaskEdit26), "ST", "ST"},
    {CONTROL(MaskEdit24), "HC", "HC"},
    {CONTROL(MaskEdit16), "Gam-P", "Gam-P"},
    {CONTROL(MaskEdit17), "Gam-P", "Gam-P"},
    {CONTROL(MaskEdit18), "Gam-P", "Gam-P"},
    {CONTROL(MaskEdit19), "Gam-P", "Gam-P"},
    {CONTROL(MaskEdit20), "Lg", "Lg"},
    {CONTROL(MaskEdit21), "Div", "Div"},
    {CONTROL(MaskEdit22), "Year", "Year"},
    {CONTROL(MaskEdit23), "Team Code", "Team Code"},
    {CONTROL(Button1), "Apply", "Apply"},
    {CONTROL(Button8), "Apply", "Apply"},
    {CONTROL(Button10), "Remove", "Remove"},
    {CONTROL(Button2), "Add Player", "Add Player"},
    {CONTROL(Button11), "Reorder Slots", "Reorder Slots"},
    {CONTROL(Button3), "Player Switch", "Player Switch"},
    {CONTROL(Button4), "Clear Line", "Clear Line"},
    {CONTROL(Button5), "Clear All", "Clear All"},
    {CONTROL(Button6), "Load", "Load"},
    {CONTROL(Button7), "Save", "Save"},
    {CONTROL(Button9), "About", "About"},
};

#undef CONTROL

QString spokenName(QWidget* control) {
    // Qt owns and caches the interface, so it is not deleted here. Without one the name comes back
    // empty, which matches no row and fails as an ordinary comparison.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

TEST_F(WindowLayout, EveryEntryFieldAndButtonIsNamedByItsCaption) {
    for (const SpokenCase& row : kSpoken) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spokenName(row.control(form)).toStdString(), row.batter);
    }
    // The names follow the captions that the Player Type changes.
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    // Goes through the unchanged rows again too, so a name that changes by mistake under Pitcher
    // is caught along with one that fails to change.
    for (const SpokenCase& row : kSpoken) {
        SCOPED_TRACE(std::string(row.name) + " under Pitcher");
        EXPECT_EQ(spokenName(row.control(form)).toStdString(), row.pitcher);
    }
}

} // namespace
