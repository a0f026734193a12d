// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// What the X server is told about each window, read back from the server:
// the title bar text (_NET_WM_NAME and WM_NAME), the title bar buttons
// (_MOTIF_WM_HINTS) and, for the fixed-size windows, equal least and
// greatest sizes (WM_NORMAL_HINTS). Runs on the xcb platform under Xvfb.

#include "AppSession.h"
#include "TApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zub;
using namespace zub::test;

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The bytes of a property as the server holds them. Asked on the program's
// own connection, so every change the program sent before is answered.
std::string property(xcb_window_t window, const char* name) {
    xcb_connection_t* c = connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::vector<std::uint32_t> words(const std::string& bytes) {
    std::vector<std::uint32_t> out(bytes.size() / 4);
    std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
}

// The buttons a window manager draws from the Motif hints: a button shows
// when both its function and its decoration are allowed.
struct Buttons {
    bool minimise = false;
    bool maximise = false;
    bool close = false;
    bool operator==(const Buttons&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "{minimise " << b.minimise << ", maximise " << b.maximise << ", close " << b.close
               << "}";
}

Buttons buttonsOf(xcb_window_t window) {
    enum : std::uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : std::uint32_t { kFuncAll = 1, kFuncMinimise = 8, kFuncMaximise = 16, kFuncClose = 32 };
    enum : std::uint32_t { kDecorAll = 1, kDecorMinimise = 32, kDecorMaximise = 64 };
    const std::vector<std::uint32_t> hints = words(property(window, "_MOTIF_WM_HINTS"));
    if (hints.size() < 3)
        return {true, true, true}; // no hints: the window manager's full set
    const std::uint32_t functions = (hints[0] & kFunctions) ? hints[1] : kFuncAll;
    const std::uint32_t decorations = (hints[0] & kDecorations) ? hints[2] : kDecorAll;
    const auto allowed = [](std::uint32_t set, std::uint32_t bit) {
        // "All" inverts the meaning of the other bits.
        return (set & 1) ? !(set & bit) : (set & bit) != 0;
    };
    return {allowed(functions, kFuncMinimise) && allowed(decorations, kDecorMinimise),
            allowed(functions, kFuncMaximise) && allowed(decorations, kDecorMaximise),
            allowed(functions, kFuncClose)};
}

// Least and greatest size from WM_NORMAL_HINTS, when the window gives both.
std::optional<std::pair<QSize, QSize>> sizeLimits(xcb_window_t window) {
    enum : std::uint32_t { kMinSize = 16, kMaxSize = 32 };
    const std::vector<std::uint32_t> hints = words(property(window, "WM_NORMAL_HINTS"));
    if (hints.size() < 9 || (hints[0] & (kMinSize | kMaxSize)) != (kMinSize | kMaxSize))
        return std::nullopt;
    return std::pair{QSize(int(hints[5]), int(hints[6])), QSize(int(hints[7]), int(hints[8]))};
}

struct Seen {
    std::string netWmName;
    std::string wmName;
    Buttons buttons;
    std::optional<std::pair<QSize, QSize>> limits;
};

Seen seen(QWidget* window) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    return {property(id, "_NET_WM_NAME"), property(id, "WM_NAME"), buttonsOf(id), sizeLimits(id)};
}

// Catches the next modal window that a command opens, reads what the server
// holds for it and closes it.
class ModalCatcher : public QObject {
public:
    ModalCatcher() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (m_result || !modal || !modal->isVisible())
                return;
            m_result = seen(modal);
            modal->close();
        });
        m_timer.start(20);
    }
    std::optional<Seen> result() const { return m_result; }

private:
    QTimer m_timer;
    std::optional<Seen> m_result;
};

const Buttons kMinimiseAndClose{true, false, true};
const Buttons kCloseOnly{false, false, true};

struct WindowCase {
    const char* name;
    std::string title;
    // Clicks what opens the window; null for the main window itself.
    std::function<void(TForm1&)> open;
    std::optional<Buttons> buttons; // the file dialogs and boxes: not checked
    bool fixedSize;
};

const WindowCase kWindowCases[] = {
    {"MainWindow", "ZUB Player Editor", nullptr, kMinimiseAndClose, true},
    {"SwitchPlayer", "Switch Player", [](TForm1& f) { f.Button3->click(); }, kCloseOnly, true},
    {"AboutBox", "About ZUB Player Editor", [](TForm1& f) { f.Button9->click(); }, kCloseOnly,
     true},
    {"LoadDialog", "Load a data file", [](TForm1& f) { f.Button6->click(); }, std::nullopt, false},
    {"SaveDialog", "Save a data file", [](TForm1& f) { f.Button7->click(); }, std::nullopt, false},
    // The blank roster is full: Add Player shows the message box.
    {"MessageBox", "ZUB Player Editor", [](TForm1& f) { f.Button2->click(); }, std::nullopt, false},
    // No line selected: Clear Line ends in the error box.
    {"ErrorBox", "ZUB Player Editor",
     [](TForm1& f) {
         f.ListBox1->setItemIndex(-1);
         f.Button4->click();
     },
     std::nullopt, false},
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowSystem : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowSystem, TitleBarReadsTheCaptionWithItsButtons) {
    ASSERT_NE(connection(), nullptr) << "needs the xcb platform (QT_QPA_PLATFORM=xcb)";
    const WindowCase& c = GetParam();
    AppSession app;
    app.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.form()));

    std::optional<Seen> got;
    if (c.open) {
        ModalCatcher catcher;
        c.open(app.form());
        got = catcher.result();
        ASSERT_TRUE(got) << "no window opened";
    } else {
        got = seen(&app.form());
    }
    EXPECT_EQ(got->netWmName, c.title);
    EXPECT_EQ(got->wmName, c.title);
    if (c.buttons) {
        EXPECT_EQ(got->buttons, *c.buttons);
    }
    if (c.fixedSize) {
        ASSERT_TRUE(got->limits) << "no least and greatest size";
        EXPECT_EQ(got->limits->first, got->limits->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSystem, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
