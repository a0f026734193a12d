// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The texts the error box shows, and its full-stop rule.
#include "Errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace zub {
namespace {

TEST(ErrorTexts, AreExact) {
    const struct {
        const char* name;
        // Each error is thrown inside a callable, so that errors of different types, with
        // different constructor arguments, fit in one table and share one handler.
        std::function<void()> raise;
        const char* text;
    } cases[] = {
        {"range", [] { throw ERangeError(); }, "Range check error"},
        {"list no selection", [] { throw EListError(-1); }, "List index out of bounds (-1)"},
        {"list index", [] { throw EListError(37); }, "List index out of bounds (37)"},
        {"convert", [] { throw EConvertError("*B"); }, "'*B' is not a valid integer value"},
        {"convert spaces", [] { throw EConvertError("  "); }, "'  ' is not a valid integer value"},
        {"open", [] { throw EFOpenError("/tmp/a b.dat"); }, "Cannot open file /tmp/a b.dat"},
        {"create", [] { throw EFCreateError("team.DAT"); }, "Cannot create file team.DAT"},
        {"write", [] { throw EWriteError(); }, "Stream write error"},
        {"mask", [] { throw EMaskError(); },
         "Invalid input value.  Use escape key to abandon changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            // Reached only when raise() returns normally; without it a case that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(ErrorTexts, ListErrorKeepsItsIndex) {
    EXPECT_EQ(EListError(-1).index(), -1);
}

// The last byte is compared with '.', which is 0x2E: ')' at 0x29 and '-' at 0x2D sort before it
// and get nothing, '/' at 0x2F and '7' at 0x37 sort after it and do. A final full stop is not
// doubled. The last byte of the accented letter, 0xA9, must count as greater than '.', so it has
// to be compared as unsigned even where char is signed. An empty message has no last character and
// stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* name;
        const char* message;
        const char* shown;
    } cases[] = {
        {"letter", "Range check error", "Range check error."},
        {"closing parenthesis", "List index out of bounds (3)", "List index out of bounds (3)"},
        {"mask text", "Invalid input value.  Use escape key to abandon changes",
         "Invalid input value.  Use escape key to abandon changes."},
        {"file name", "Cannot open file team.dat", "Cannot open file team.dat."},
        {"full stop", "Done.", "Done."},
        {"hyphen sorts before", "a-", "a-"},
        {"slash sorts after", "a/", "a/."},
        {"digit", "a 7", "a 7."},
        {"non-ascii last character", "caf\xC3\xA9", "caf\xC3\xA9."},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorBoxText(c.message), c.shown);
    }
}

} // namespace
} // namespace zub
