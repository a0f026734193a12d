// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The roster list: the lines live in its LineList and the view follows every
// change; only the user's own selection reports itself.
#include "TListBox.h"
#include "Cp1252Text.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zub {
namespace {

class ListBox : public ::testing::Test {
protected:
    void SetUp() override {
        list.setGeometry(0, 0, 300, 120);
        for (const char* line : {"*header", "01 first", "02 second", "03 third"})
            list.items().add(line);
        list.show();
        QApplication::setActiveWindow(&list);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    }

    void clickRow(int row) {
        const QModelIndex i = list.model()->index(row, 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(i).center());
    }

    QString shown(int row) { return list.model()->index(row, 0).data().toString(); }

    TListBox list;
};

TEST_F(ListBox, SelectingByProgramIsSilentTheUsersSelectionIsNot) {
    QSignalSpy user(&list, &TListBox::userSelected);
    list.setItemIndex(2);
    EXPECT_EQ(list.itemIndex(), 2);
    list.setItemIndex(7);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(user.count(), 0);

    clickRow(1);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(user.count(), 1);
    // A click on the selected line reads it again; one below the last line
    // changes nothing.
    clickRow(1);
    EXPECT_EQ(user.count(), 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 110));
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(user.count(), 2);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.itemIndex(), 2);
    EXPECT_EQ(user.count(), 3);
    // A key that does not move the selection reports nothing.
    QTest::keyClick(&list, Qt::Key_A);
    EXPECT_EQ(user.count(), 3);
}

TEST_F(ListBox, TheViewFollowsEveryChangeOfTheLines) {
    list.setItemIndex(2);
    list.items().put(2, "02 changed");
    EXPECT_EQ(shown(2), "02 changed");
    EXPECT_EQ(list.itemIndex(), 2);

    list.items().add("04 added");
    EXPECT_EQ(list.model()->rowCount(), 5);
    EXPECT_EQ(shown(4), "04 added");
    EXPECT_EQ(list.itemIndex(), 2);

    // Deleting a line before the selected one moves the selection with it.
    list.items().del(0);
    EXPECT_EQ(list.model()->rowCount(), 4);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(shown(1), "02 changed");

    // Replacing every line leaves none selected.
    list.items().assign({"only"});
    EXPECT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.itemIndex(), -1);
    list.items().clear();
    EXPECT_EQ(list.model()->rowCount(), 0);
}

TEST_F(ListBox, BytesShowAsWindows1252InAFixedWidthFontOnRowsOf14Pixels) {
    list.items().put(1, "01 Pe\xF1"
                        "a \x80 \x81");
    EXPECT_EQ(shown(1), QString::fromUtf8("01 Pe\xC3\xB1"
                                          "a \xE2\x82\xAC \xC2\x81"));
    std::string back;
    ASSERT_TRUE(toCp1252(shown(1), back));
    EXPECT_EQ(back, list.items().get(1));

    EXPECT_TRUE(QFontInfo(list.font()).fixedPitch());
    for (int row = 0; row < list.model()->rowCount(); ++row)
        EXPECT_EQ(list.visualRect(list.model()->index(row, 0)).height(), TListBox::kRowHeight);
}

// A line selected before the list is first shown scrolls it only when the
// line would be out of sight at the list's own size.
TEST(ListBoxBeforeShown, SelectingScrollsByTheListsOwnSize) {
    TListBox list;
    list.setGeometry(0, 0, 300, 20 * TListBox::kRowHeight + 4);
    std::vector<std::string> lines(100, "line");
    list.items().assign(lines);
    list.setItemIndex(19);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 0);
}

// A list far longer than the view: the keys move the selection through all
// of it and keep it in sight, and a click on a scrolled list picks the line
// under the cursor.
TEST_F(ListBox, KeysAndClicksFollowALongScrolledList) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back(std::to_string(i));
    list.items().assign(lines);
    const int rows = list.viewport()->height() / TListBox::kRowHeight;
    ASSERT_GT(rows, 1);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 1000 - rows);
    list.setItemIndex(0);

    struct Step {
        const char* name;
        Qt::Key key;
        int selected;
    };
    const Step steps[] = {
        {"End", Qt::Key_End, 999},
        {"Up", Qt::Key_Up, 998},
        {"PageUp", Qt::Key_PageUp, 998 - rows},
        {"Home", Qt::Key_Home, 0},
        {"PageDown", Qt::Key_PageDown, rows},
        {"Down", Qt::Key_Down, rows + 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(list.itemIndex(), step.selected);
        const QRect row = list.visualRect(list.model()->index(step.selected, 0));
        EXPECT_TRUE(list.viewport()->rect().contains(row)) << row.y();
    }

    list.verticalScrollBar()->setValue(500);
    clickRow(503);
    EXPECT_EQ(list.itemIndex(), 503);
    EXPECT_EQ(shown(503), "503");

    // The last line goes, and the scrolling shrinks with it.
    list.items().del(999);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 999 - rows);
}

// Assistive tools see what the window shows: a list whose items are the
// lines, by their text, place and selection, followed through every change.
// (The events that tell them of a new selection go out only while a tool
// listens, which a test cannot arrange without Qt's private parts.)
TEST_F(ListBox, ToolsSeeTheLinesAsItemsOfAList) {
    list.items().put(3, "03 Pe\xf1"
                        "a");
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->role(), QAccessible::List);
    ASSERT_EQ(tool->childCount(), 4);

    QAccessibleInterface* item = tool->child(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8("03 Peña"));
    EXPECT_EQ(item->parent(), tool);
    EXPECT_EQ(tool->indexOfChild(item), 3);
    EXPECT_EQ(tool->child(3), item);
    const QRect row = list.visualRect(list.model()->index(3, 0));
    EXPECT_EQ(item->rect(), QRect(list.viewport()->mapToGlobal(row.topLeft()), row.size()));
    EXPECT_EQ(tool->childAt(item->rect().center().x(), item->rect().center().y()), item);
    EXPECT_EQ(tool->child(4), nullptr);

    list.setItemIndex(2);
    EXPECT_TRUE(tool->child(2)->state().selected);
    EXPECT_FALSE(tool->child(3)->state().selected);
    list.setFocus();
    clickRow(1);
    EXPECT_TRUE(tool->child(1)->state().focused);
    EXPECT_EQ(tool->focusChild(), tool->child(1));

    // Once the lines move, the items made before are gone, so none names a
    // line by its old place.
    const QAccessible::Id third = QAccessible::uniqueId(tool->child(3));
    list.items().del(0);
    EXPECT_EQ(QAccessible::accessibleInterface(third), nullptr);
    ASSERT_EQ(tool->childCount(), 3);
    EXPECT_EQ(tool->child(0)->text(QAccessible::Name), "01 first");
    list.items().add("04 fourth");
    EXPECT_EQ(tool->child(3)->text(QAccessible::Name), "04 fourth");
    list.items().put(0, "01 changed");
    EXPECT_EQ(tool->child(0)->text(QAccessible::Name), "01 changed");
}

// The items a tool was given are dropped whenever the lines move, however
// they move, and only then: a line changed in place keeps its item.
struct LinesChange {
    const char* name;
    void (*change)(LineList& lines);
    bool dropsItems;
};

const LinesChange kLinesChanges[] = {
    {"Removed", [](LineList& lines) { lines.del(3); }, true},
    {"InsertedBefore", [](LineList& lines) { lines.insert(0, "*new header"); }, true},
    {"Appended", [](LineList& lines) { lines.add("04 fourth"); }, true},
    {"AllReplaced",
     [](LineList& lines) {
         lines.assign(LineStore{"01 a", "02 b", "03 c"});
     },
     true},
    {"Cleared", [](LineList& lines) { lines.clear(); }, true},
    {"ChangedInPlace", [](LineList& lines) { lines.put(2, "02 changed"); }, false},
};

void PrintTo(const LinesChange& c, std::ostream* os) {
    *os << c.name;
}

class ListBoxLinesChange : public ListBox, public ::testing::WithParamInterface<LinesChange> {};

TEST_P(ListBoxLinesChange, DropsTheItemsMadeOnlyWhenTheLinesMove) {
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(tool, nullptr);
    const QAccessible::Id second = QAccessible::uniqueId(tool->child(2));

    GetParam().change(list.items());

    EXPECT_EQ(QAccessible::accessibleInterface(second) == nullptr, GetParam().dropsItems);
    EXPECT_EQ(tool->childCount(), list.items().count());
    if (list.items().count() > 2) {
        EXPECT_EQ(tool->child(2)->text(QAccessible::Name), fromCp1252(list.items().get(2)));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ListBoxLinesChange, ::testing::ValuesIn(kLinesChanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
