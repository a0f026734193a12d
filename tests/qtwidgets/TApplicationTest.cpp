// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The one runner of handlers: whatever a handler throws ends that handler and
// shows the error box; nothing reaches Qt's event loop.
#include "TApplication.h"
#include "Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zub {
namespace {

// Opens real modal message boxes through TApplication and checks what they show. Since such a box
// holds up its caller until it is closed, each test that expects one first queues a zero-delay
// timer, which the box's own event loop then fires. The timer's callback copies the box's title,
// text and icon into a Shown and clicks OK, and only then does the test go on to its checks.
// Another test records the watcher's calls as strings and compares their order.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

// Reads and closes the next message box that opens.
void closeNextBox(Shown& shown) {
    // Queues itself again while no message box is active, so it may be called before the box
    // exists. The callback holds `shown` by reference, so `shown` must outlive the wait.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return closeNextBox(shown);
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        ++shown.count;
        box->button(QMessageBox::Ok)->click();
    });
}

struct RunCase {
    const char* name;
    std::function<void()> handler;
    // The whole text of the box, with its closing punctuation.
    const char* expected;
};

// "disk on fire" is expected back with a full stop added, while the text ending in ")" is expected
// without one. The thrown int is no std::exception and has no message to show, so a fixed text is
// expected.
const RunCase kRunCases[] = {
    {"RangeErrorTakesAFullStop", [] { throw ERangeError(); }, "Range check error."},
    {"ListErrorEndsWithABracket", [] { throw EListError(-1); }, "List index out of bounds (-1)"},
    {"ConvertErrorEndsWithTheWordValue", [] { throw EConvertError("*B"); },
     "'*B' is not a valid integer value."},
    {"AnyOtherException", [] { throw std::runtime_error("disk on fire"); }, "disk on fire."},
    {"SomethingThatIsNoException", [] { throw 42; }, "Unknown error."},
};

class HandlerRunner : public ::testing::TestWithParam<RunCase> {};

TEST_P(HandlerRunner, ShowsTheErrorBoxAndReturns) {
    TApplication application(QStringLiteral("ZUB Player Editor"));
    Shown shown;
    // Must come before the run, which does not return while the box is open.
    closeNextBox(shown);
    bool after = false;
    TApplication::run(GetParam().handler);
    // Reached only if no exception leaves run().
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.title, "ZUB Player Editor");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.text.toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Errors, HandlerRunner, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandlerRunnerWithoutError, ShowsNothing) {
    TApplication application(QStringLiteral("ZUB Player Editor"));
    int ran = 0;
    TApplication::run([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// What the watcher heard, in order: "start <sender>" and "end".
struct Heard : TApplication::HandlerWatcher {
    // Reads the sender's name, so a watched run in these tests must pass a sender.
    void handlerStarting(QObject* sender) noexcept override {
        events.push_back("start " + sender->objectName().toStdString());
    }
    void handlerFinished() noexcept override { events.push_back("end"); }
    std::vector<std::string> events;
};

// A handler run inside another is part of it; one run unwatched, and all
// run inside it, are heard of not at all (the undo and redo keys).
TEST(HandlerRunner, TellsTheWatcherOfTheOutermostWatchedHandlerOnly) {
    TApplication application(QStringLiteral("ZUB Player Editor"));
    Heard heard;
    TApplication::setHandlerWatcher(&heard);
    QObject outer;
    outer.setObjectName(QStringLiteral("outer"));
    QObject inner;
    inner.setObjectName(QStringLiteral("inner"));
    int ran = 0;
    // Gives "start outer" and "end" alone, though the inner handler still runs and brings `ran` to
    // 1.
    TApplication::run([&] { TApplication::run([&] { ++ran; }, &inner); }, &outer);
    TApplication::runUnwatched([&] { TApplication::run([&] { ++ran; }, &inner); });
    // `heard` is a local, so the watcher is taken away before it goes out of scope.
    TApplication::setHandlerWatcher(nullptr);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"start outer", "end"}));
}

TEST(MessageBox, HasTheTitleOneTextNoIconAndIsCentredOnTheScreen) {
    TApplication application(QStringLiteral("ZUB Player Editor"));
    Shown shown;
    QRect place;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The place has to be read while the box is still open, before the click ends it.
        place = box->geometry();
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    application.showMessage(QStringLiteral("Roster is full."));
    EXPECT_EQ(shown.title, "ZUB Player Editor");
    EXPECT_EQ(shown.text, "Roster is full.");
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    // The sideways and downward offsets are added: 2 and 2 pass, 3 and 2 fail.
    EXPECT_LE((place.center() - screenCentre).manhattanLength(), 4);
}

} // namespace
} // namespace zub
