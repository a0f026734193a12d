// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The About box: its window, texts and fonts, its place over the main window
// wherever that stands, and closing on a click anywhere on it or on Escape.

#include "AppSession.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zub;
using namespace zub::test;

namespace {

// What the box looked like while it was shown, seen from inside its showing.
struct Showing {
    bool seen = false;
    bool modal = false;
    QRect box; // outer rectangle
    bool openAfterClick = false;
};

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override { app.show(); }
    void TearDown() override { EXPECT_TRUE(driver.boxes.empty()); }

    // Clicks "About" and, once the box is up, does `close` to it.
    Showing showAbout(const std::function<void(TForm3&)>& close) {
        Showing showing;
        driver.expect([&](QWidget* modal) {
            auto* box = qobject_cast<TForm3*>(modal);
            if (!box)
                return;
            showing.seen = true;
            showing.modal =
                box->isShownModally() && box->isModal() && QApplication::activeModalWidget() == box;
            showing.box = box->frameGeometry();
            close(*box);
            showing.openAfterClick = box->isVisible();
            // A click that did not close it must not leave the test hanging.
            if (box->isVisible())
                box->close();
        });
        QTest::mouseClick(form.Button9, Qt::LeftButton);
        return showing;
    }

    ModalDriver driver;
    AppSession app;
    TForm1& form = app.form();
};

struct Text {
    const char* name;
    TLabel* (*label)(TForm3&);
    int left, top, width, height;
    const char* text; // nullptr: a credit line, our own words
    int pixelSize;
    bool italic;
};

#define LABEL(member) #member, [](TForm3 & b) -> TLabel* { return b.member; }

const Text kTexts[] = {
    {LABEL(Label1), 88, 16, 177, 23, "ZUB Player Editor ", 19, true},
    {LABEL(Label2), 136, 48, 71, 14, "Version 1.0.0", 11, false},
    {LABEL(Label3), 120, 64, 107, 14, "Build:  April 21, 2002", 11, false},
    {LABEL(Label4), 80, 80, 173, 14, nullptr, 11, false},
    {LABEL(Label5), 64, 96, 215, 14, nullptr, 11, false},
};

TEST_F(AboutBox, WindowTextsAndFontsAsDesigned) {
    TForm3& box = *Form3;
    EXPECT_EQ(box.windowTitle(), "About ZUB Player Editor");
    EXPECT_EQ(box.size(), QSize(305, 131));
    EXPECT_EQ(box.minimumSize(), QSize(305, 131));
    EXPECT_EQ(box.maximumSize(), QSize(305, 131));
    EXPECT_FALSE(box.isVisible());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    EXPECT_EQ(box.Image1->geometry(), QRect(32, 16, 32, 32));
    EXPECT_FALSE(box.Image1->pixmap().isNull());
    EXPECT_EQ(box.Image1->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(box.Image1->focusPolicy(), Qt::NoFocus);

    for (const Text& row : kTexts) {
        SCOPED_TRACE(row.name);
        TLabel& label = *row.label(box);
        if (row.text) {
            EXPECT_EQ(label.text().toStdString(), row.text);
        } else {
            EXPECT_FALSE(label.text().trimmed().isEmpty());
        }
        const QFontInfo font(label.font());
        EXPECT_TRUE(font.family() == "Arial" || font.family() == "Liberation Sans")
            << font.family().toStdString();
        EXPECT_EQ(font.pixelSize(), row.pixelSize);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.italic(), row.italic);
        EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);

        const QFontMetrics metrics = label.fontMetrics();
        const int textWidth = metrics.horizontalAdvance(label.text());
        EXPECT_EQ(label.pos(), QPoint(row.left, row.top));
        EXPECT_EQ(label.height(), row.height);
        EXPECT_LE(metrics.height(), row.height);
        // Label1 keeps its size; the others are as wide as their texts.
        EXPECT_EQ(label.width(), row.italic ? row.width : textWidth);
        // Every text fits its designed box, give or take the pixel that
        // hinting adds: Liberation Sans has Arial's widths, and "Build:
        // April 21, 2002" comes to 107.6 pixels in the box of 107 unhinted,
        // to 108 where Qt's FreeType engine hints it (Windows' offscreen
        // platform).
        EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(label.text()), row.width + 1.0);
    }
}

struct CloseCase {
    const char* name;
    std::function<void(TForm3&)> close;
};

void clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickOnBoxAt(TForm3& box, QPoint at) {
    ASSERT_EQ(box.childAt(at), nullptr);
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
}

const CloseCase kCloseCases[] = {
    {"Picture", [](TForm3& b) { clickOn(b.Image1); }},
    {"Label1", [](TForm3& b) { clickOn(b.Label1); }},
    {"Label2", [](TForm3& b) { clickOn(b.Label2); }},
    {"Label3", [](TForm3& b) { clickOn(b.Label3); }},
    {"Label4", [](TForm3& b) { clickOn(b.Label4); }},
    {"Label5", [](TForm3& b) { clickOn(b.Label5); }},
    {"EmptyTopLeft", [](TForm3& b) { clickOnBoxAt(b, QPoint(4, 4)); }},
    {"EmptyBottomRight", [](TForm3& b) { clickOnBoxAt(b, QPoint(300, 126)); }},
    {"BesideTheTitle", [](TForm3& b) { clickOnBoxAt(b, QPoint(280, 24)); }},
    {"CloseBox", [](TForm3& b) { b.close(); }},
    // The key goes to the box's window, as the keyboard sends it.
    {"EscapeKey", [](TForm3& b) { QTest::keyClick(b.windowHandle(), Qt::Key_Escape); }},
};

class AboutBoxCloses : public AboutBox, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutBoxCloses, OnAClickAnywhereOnIt) {
    const Showing showing = showAbout(GetParam().close);
    ASSERT_TRUE(showing.seen);
    EXPECT_TRUE(showing.modal);
    EXPECT_FALSE(showing.openAfterClick);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form3->modalResult(), TForm::mrCancel);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The same box opens again.
    const Showing again = showAbout(GetParam().close);
    EXPECT_TRUE(again.seen);
    EXPECT_FALSE(again.openAfterClick);
    EXPECT_TRUE(driver.allUsed());
}

INSTANTIATE_TEST_SUITE_P(Clicks, AboutBoxCloses, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    // Where the main window's outer corner is put before each showing.
    std::vector<QPoint> ownerCorners;
};

const PlaceCase kPlaceCases[] = {
    {"AtStart", {QPoint(119, 106)}},
    {"AfterEachMove", {QPoint(300, 200), QPoint(20, 400), QPoint(500, 10)}},
    {"AtTheScreenCorner", {QPoint(0, 0)}},
    {"ClampedAtTheLeft", {QPoint(-400, 100)}},
    {"ClampedAtTheTop", {QPoint(100, -300)}},
    {"ClampedAtBoth", {QPoint(-400, -300), QPoint(-260, -143)}},
};

class AboutBoxPlace : public AboutBox, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AboutBoxPlace, CentredOverTheMainWindowAndNeverBelowZero) {
    for (const QPoint& corner : GetParam().ownerCorners) {
        SCOPED_TRACE(::testing::Message() << "main window at " << corner.x() << "," << corner.y());
        form.move(corner);
        // Where the main window stands when the box is asked for (the
        // offscreen platform nudges a window it finds off the screen later).
        const QRect owner = form.frameGeometry();
        ASSERT_EQ(owner.topLeft(), corner);
        const Showing showing = showAbout([](TForm3& b) { b.close(); });
        ASSERT_TRUE(showing.seen);

        const int left = owner.left() + (owner.width() - showing.box.width()) / 2;
        const int top = owner.top() + (owner.height() - showing.box.height()) / 2;
        EXPECT_EQ(showing.box.topLeft(), QPoint(std::max(left, 0), std::max(top, 0)));
        EXPECT_EQ(showing.box.size() - Form3->size(), owner.size() - form.size())
            << "the box's frame differs from the main window's";
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindowPlaces, AboutBoxPlace, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
