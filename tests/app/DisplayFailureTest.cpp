// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The one line left on stderr when no display can be opened: it says why.
#include "DisplayFailure.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

// `said` is the whole text handed to displayFailureLine, line ends included; `line` is the exact
// answer, without a line end.
struct FailureCase {
    const char* name;
    std::string said;
    std::string line;
};

// Reasons keep the order of the messages and are joined by "; ". An empty name after "display"
// reads as DISPLAY not set, while ":99" is named. In NoWaylandCompositor three messages give two
// reasons, as the plugin that was found but not loaded adds none. Repeats differing only in CR LF
// or LF count once, and empty input leaves no colon after "display".
const FailureCase kFailureCases[] = {
    {"WaylandPluginMissingAndNoXDisplay",
     "Could not find the Qt platform plugin \"wayland\" in \"\"\ncould not connect to display \n",
     "zub-player-editor: cannot open the display: Qt's Wayland plugin is not installed (Debian "
     "package qt6-wayland); no X display (DISPLAY is not set)"},
    {"XDisplayRefused", "could not connect to display :99\n",
     "zub-player-editor: cannot open the display: cannot connect to the X display :99"},
    {"NoWaylandCompositor",
     "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"
     "Failed to create wl_display (No such file or directory)\n"
     "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.\n",
     "zub-player-editor: cannot open the display: XDG_RUNTIME_DIR is not set or not usable; "
     "cannot connect to the Wayland display (No such file or directory)"},
    {"UnknownPlugin", "Could not find the Qt platform plugin \"bogus\" in \"\"\n",
     "zub-player-editor: cannot open the display: Qt has no platform plugin \"bogus\""},
    {"OtherMessagesKeptOnceEach", "something else\r\nsomething else\n\n",
     "zub-player-editor: cannot open the display: something else"},
    {"NothingSaid", "", "zub-player-editor: cannot open the display"},
};

class DisplayFailure : public ::testing::TestWithParam<FailureCase> {};

// Compares the whole string, so a change of wording, order or separator fails here.
TEST_P(DisplayFailure, SaysWhyInOneLine) {
    EXPECT_EQ(displayFailureLine(GetParam().said), GetParam().line);
}

// The row's name ends the test's name, as in Messages/DisplayFailure.SaysWhyInOneLine/NothingSaid,
// so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Messages, DisplayFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
