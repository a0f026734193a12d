// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DisplayFailure.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

namespace zub {

namespace {

// substr cuts the count to what the text holds, so a text shorter than `start` simply compares
// unequal.
bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The first double-quoted part of a message, without its quotes.
std::string quoted(std::string_view message) {
    const std::size_t open = message.find('"');
    // Without an opening quote npos is handed on as `close`, so the one test below covers either
    // quote missing.
    const std::size_t close = open == std::string_view::npos ? open : message.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    // In `plugin "xcb"` the quotes stand at 7 and 11, which gives 3 characters from 8.
    return std::string(message.substr(open + 1, close - open - 1));
}

// What a message says about the display, or "" when it says nothing new.
std::string reasonOf(std::string_view message) {
    if (startsWith(message, "Could not find the Qt platform plugin")) {
        const std::string plugin = quoted(message);
        // Only the start is compared, so wayland-egl counts as well as wayland.
        if (startsWith(plugin, "wayland"))
            return "Qt's Wayland plugin is not installed (Debian package qt6-wayland)";
        return "Qt has no platform plugin \"" + plugin + "\"";
    }
    // Follows the message that says why the plugin could not start.
    if (startsWith(message, "Could not load the Qt platform plugin"))
        return {};
    // General advice that names no cause; the caller drops an empty reason.
    if (startsWith(message, "This application failed to start") ||
        startsWith(message, "Available platform plugins are") ||
        startsWith(message, "Reinstalling the application"))
        return {};
    if (startsWith(message, "could not connect to display")) {
        std::string_view name =
            message.substr(std::string_view("could not connect to display").size());
        // From "could not connect to display :0" this leaves ":0". The caller has cut trailing
        // spaces, so a message without a name ends up empty here.
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        if (name.empty())
            return "no X display (DISPLAY is not set)";
        return "cannot connect to the X display " + std::string(name);
    }
    if (startsWith(message, "Failed to create wl_display"))
        return "cannot connect to the Wayland display" +
               std::string(message.substr(std::string_view("Failed to create wl_display").size()));
    // Looked for anywhere in the message, unlike the prefixes above, which take precedence.
    if (message.find("XDG_RUNTIME_DIR") != std::string_view::npos)
        return "XDG_RUNTIME_DIR is not set or not usable";
    return std::string(message);
}

} // namespace

// Reasons keep the order in which they were first said, and the result has no newline at its end.
std::string displayFailureLine(const std::string& said) {
    std::vector<std::string> reasons;
    std::istringstream lines(said);
    for (std::string message; std::getline(lines, message);) {
        // Must come before reasonOf, or the same message with another line ending would count as a
        // second reason.
        while (!message.empty() && (message.back() == '\r' || message.back() == ' '))
            message.pop_back();
        if (message.empty())
            continue;
        std::string reason = reasonOf(message);
        // Reasons are compared, not messages: missing plugins wayland and wayland-egl give one
        // entry.
        if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(std::move(reason));
    }
    std::string line = "zub-player-editor: cannot open the display";
    // A colon precedes the first reason and semicolons the others; with no reasons the bare
    // sentence stands.
    for (std::size_t i = 0; i < reasons.size(); ++i)
        line += (i == 0 ? ": " : "; ") + reasons[i];
    return line;
}

} // namespace zub
