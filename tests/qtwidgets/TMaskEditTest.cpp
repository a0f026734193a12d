// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The masked entry field driven through real key, mouse and focus events: it
// keeps the engine's rules, shows Windows-1252 bytes as characters, stays
// silent when the program sets it, and cannot be left with a required
// position empty after typing.
#include "TMaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zub {
namespace {

// Each mask string has three parts. After the first semicolon, 1 keeps literals in the field's
// text, so a full kGamP field reads "123-C" and not "123C"; the last part is the character shown
// in an empty position. A 9 takes a digit or stays blank, an A must be filled by a letter or
// digit, and a c takes any character or stays blank.
const char* const kCount = "!999;1;_";
const char* const kB = "!A;1;_";
const char* const kName = "!cccccccccccccccccc;1;_";
const char* const kGamP = "!999\\-A;1;_";
// Compared exactly, so the two spaces after the first full stop count. There is no full stop at
// the end: the error box adds one, as the last test here shows.
const std::string kMaskError = "Invalid input value.  Use escape key to abandon changes";

// Counts bytes, not characters shown: pad("\xF1\xE9", 18) is those two bytes and 16 spaces. s must
// be no longer than width, since the subtraction is unsigned and would wrap round.
std::string pad(const std::string& s, std::size_t width) {
    return s + std::string(width - s.size(), ' ');
}

// The window: records the keys that its controls let through.
class Window : public QWidget {
public:
    std::vector<int> keys;

protected:
    // Qt passes a key event on to the parent when the focused control ignores it, so a key lands
    // here only if the field did not consume it. The base class is not called, and the event stays
    // accepted and goes no further.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// Not derived from a gtest class, so that a suite can join it with either ::testing::Test or
// TestWithParam without having two Test bases.
class MaskEditFixture {
protected:
    MaskEditFixture() {
        // The reporter is static, one for all fields, and this one holds a pointer to the fixture.
        // It records the message in place of the modal error box, which would block a test.
        TMaskEdit::setErrorReporter([this](const Error& e) { errors.push_back(e.what()); });
    }
    // Runs before the members go, and they go in reverse order: errors first, window last. Without
    // the reset, a report made while the window is being destroyed would write to a vector that no
    // longer exists.
    ~MaskEditFixture() { TMaskEdit::setErrorReporter({}); }

    // The field, then a line edit and a button after it in the tab order; the
    // field has the focus, its cursor at the start.
    void open(const char* mask, const std::string& text, int fieldWidth = 100) {
        window = std::make_unique<Window>();
        // The controls are children of the window, which deletes them; the fixture's plain
        // pointers are only good while window lives. The order of creation is also the tab order
        // that the leaving tests depend on.
        field = new TMaskEdit(mask, window.get());
        field->setGeometry(10, 10, fieldWidth, 21);
        other = new QLineEdit(window.get());
        other->setGeometry(fieldWidth + 20, 10, 100, 21);
        button = new QPushButton(QStringLiteral("Apply"), window.get());
        button->setGeometry(fieldWidth + 130, 10, 60, 21);
        window->resize(fieldWidth + 200, 40);
        // Set before the field is shown and focused, so this is the text it holds on entering and
        // the one Escape goes back to.
        field->setFieldText(text);
        window->show();
        window->activateWindow();
        // A failed ASSERT returns from open() alone, not from the test that called it. That is why
        // callers wrap open() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        // Comes after setFocus(), so that the start position holds whatever gaining the focus does
        // to the cursor.
        field->setCursorPosition(0);
    }

    // Sends one press and release for each UTF-16 unit, straight to the field. The character
    // travels as the event's text; the key code matters only for ASCII. So "ñ" (0xF1) goes as
    // Key_unknown with the text "ñ", because asciiToKey() has no key for it.
    void typeChars(const QString& text) {
        for (const QChar c : text) {
            const Qt::Key key = c.unicode() < 0x80
                                    ? QTest::asciiToKey(static_cast<char>(c.unicode()))
                                    : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
        }
    }

    // The target must be a direct child of the window: geometry() is in its parent's coordinates,
    // and the click is given in the window's.
    void clickOn(QWidget* target) {
        // Through the window, as a real click comes, so the field sees it
        // before the focus would move.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->geometry().center());
    }

    std::unique_ptr<Window> window;
    TMaskEdit* field = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* button = nullptr;
    // Messages in the order reported. Tests compare the whole vector, so a message given twice for
    // one attempt to leave would fail them.
    std::vector<std::string> errors;
};

// --- Keyboard, paste and input method --------------------------------------

struct Step {
    // Type sends text as key events, Key presses one key with its modifiers, and Commit delivers
    // text in a single input method event. Clipboard touches only the clipboard; a paste needs a
    // Key step after it.
    enum Kind { Type, Key, Clipboard, Commit } kind;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step typed(const char* utf8) {
    return {Step::Type, QString::fromUtf8(utf8)};
}
Step key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return {Step::Key, {}, k, m};
}
Step clipboard(const char* utf8) {
    return {Step::Clipboard, QString::fromUtf8(utf8)};
}
Step commit(const char* utf8) {
    return {Step::Commit, QString::fromUtf8(utf8)};
}

// The field's text is Windows-1252 bytes with spaces for blanks, while the shown text is UTF-8
// with underscores. The same ñ is therefore "\xF1" in expectedText and "ñ" in expectedShown.
struct KeyCase {
    const char* name;
    const char* mask;
    std::string before;
    // Cursor positions count the mask's literals too: in "123-C" the minus is position 3 and the
    // code position 4, with 5 after the end.
    int cursor;
    std::vector<Step> steps;
    std::string expectedText;
    const char* expectedShown; // UTF-8
    int expectedCursor;
};

// gtest prints a parameter with this operator, so a failure names the case.
std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
    return os << c.name;
}

class Keyboard : public MaskEditFixture, public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keyboard, EditsThroughTheMaskRules) {
    const KeyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.mask, c.before));
    field->setCursorPosition(c.cursor);
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Type:
            typeChars(s.text);
            break;
        case Step::Key:
            QTest::keyClick(field, s.key, s.modifiers);
            break;
        case Step::Clipboard:
            QGuiApplication::clipboard()->setText(s.text);
            break;
        case Step::Commit: {
            // The event has a commit string and no preedit text, as when an input method finishes
            // a word. All characters come at once, and the field has to judge them one by one:
            // "ñΩ😀a" leaves "ña".
            QInputMethodEvent event;
            event.setCommitString(s.text);
            QApplication::sendEvent(field, &event);
            break;
        }
        }
    }
    EXPECT_EQ(field->fieldText(), c.expectedText);
    // The qualified call reads what the line edit displays, underscores included, as opposed to
    // the bytes that fieldText() gives.
    EXPECT_EQ(field->QLineEdit::text(), QString::fromUtf8(c.expectedShown));
    EXPECT_EQ(field->cursorPosition(), c.expectedCursor);
    // Passes the starting text through the mask engine first, because a short text is filled up
    // with blanks: "" under kB becomes " ". Compared with the raw "", a refused "." would look
    // like a change.
    MaskedText before(c.mask);
    before.setFieldText(c.before);
    EXPECT_EQ(field->modified(), c.expectedText != before.fieldText());
    EXPECT_TRUE(errors.empty());
}

// Some cases prove their point only by a later step. After "x" is refused, Delete empties all of
// "123", which shows that the selection survived. In the cut case, cutting "1" leaves "_23" with
// the cursor at 0, two Rights take it to 2, and the paste puts the "1" over the 3: "_21". In "1-c"
// the minus jumps from position 1 to 4 and leaves 1 and 2 blank.
const KeyCase kKeys[] = {
    {"DigitInCount", kCount, "", 0, {typed("5")}, "5  ", "5__", 1},
    {"DigitInLastPosition", kCount, "", 2, {typed("5")}, "  5", "__5", 3},
    {"OverwritesAtTheCursor", kCount, "123", 1, {typed("9")}, "193", "193", 2},
    {"LetterInCountRefused", kCount, "123", 0, {typed("x")}, "123", "123", 0},
    {"TypingAtTheEndRefused", kCount, "123", 3, {typed("4")}, "123", "123", 3},
    {"DigitInB", kB, "", 0, {typed("5")}, "5", "5", 1},
    {"LetterInB", kB, "", 0, {typed("k")}, "k", "k", 1},
    {"PunctuationInBRefused", kB, "", 0, {typed(".")}, " ", "_", 0},
    {"GamPDigitsPassOverTheMinus", kGamP, "", 0, {typed("1234")}, "123-4", "123-4", 5},
    {"GamPMinusJumpsToTheCode", kGamP, "", 0, {typed("1-c")}, "1  -c", "1__-c", 5},
    {"GamPMinusInTheCodeRefused", kGamP, "123-C", 4, {typed("-")}, "123-C", "123-C", 4},
    {"NameTakesAnyCharacter",
     kName,
     "",
     0,
     {typed("O'N-3#")},
     pad("O'N-3#", 18),
     "O'N-3#____________",
     6},
    {"Windows1252Letter",
     kName,
     "",
     0,
     {typed("ñé")},
     pad("\xF1\xE9", 18),
     "ñé________________",
     2},
    {"Windows1252EuroSign", kName, "", 0, {typed("€")}, pad("\x80", 18), "€_________________", 1},
    {"NoWindows1252FormRefused",
     kName,
     pad("AB", 18),
     0,
     {typed("Ωあ")},
     pad("AB", 18),
     "AB________________",
     0},
    {"NoWindows1252FormInBRefused", kB, "", 0, {typed("Ω")}, " ", "_", 0},
    {"InputMethodCommit",
     kName,
     "",
     0,
     {commit("ñΩ😀a")},
     pad("\xF1"
         "a",
         18),
     "ña________________",
     2},
    {"HomeThenType", kCount, "123", 3, {key(Qt::Key_Home), typed("9")}, "923", "923", 1},
    {"EndThenTypeRefused", kCount, "123", 0, {key(Qt::Key_End), typed("9")}, "123", "123", 3},
    {"LeftAndRight",
     kCount,
     "123",
     0,
     {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Left), typed("9")},
     "193",
     "193",
     2},
    {"BackspaceEmptiesBefore", kCount, "123", 2, {key(Qt::Key_Backspace)}, "1 3", "1_3", 1},
    {"BackspaceAtTheStart", kCount, "123", 0, {key(Qt::Key_Backspace)}, "123", "123", 0},
    {"BackspaceOverTheMinus", kGamP, "123-C", 4, {key(Qt::Key_Backspace)}, "12 -C", "12_-C", 2},
    {"DeleteAtTheCursor", kCount, "123", 1, {key(Qt::Key_Delete)}, "1 3", "1_3", 1},
    {"DeleteAtTheMinus", kGamP, "123-C", 3, {key(Qt::Key_Delete)}, "123-C", "123-C", 3},
    {"DeleteSelection",
     kGamP,
     "123-C",
     1,
     {key(Qt::Key_End, Qt::ShiftModifier), key(Qt::Key_Delete)},
     "1  - ",
     "1__-_",
     1},
    {"BackspaceSelection",
     kCount,
     "123",
     0,
     {key(Qt::Key_End, Qt::ShiftModifier), key(Qt::Key_Backspace)},
     "   ",
     "___",
     0},
    {"TypingReplacesSelection",
     kCount,
     "123",
     0,
     {key(Qt::Key_End, Qt::ShiftModifier), typed("4")},
     "4  ",
     "4__",
     1},
    {"RefusedCharacterKeepsSelection",
     kCount,
     "123",
     0,
     {key(Qt::Key_End, Qt::ShiftModifier), typed("x"), key(Qt::Key_Delete)},
     "   ",
     "___",
     0},
    {"CutEmptiesSelectionAndCopies",
     kCount,
     "123",
     0,
     {key(Qt::Key_Right, Qt::ShiftModifier), key(Qt::Key_X, Qt::ControlModifier),
      key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_V, Qt::ControlModifier)},
     " 21",
     "_21",
     3},
    {"PasteTypesEachCharacter",
     kCount,
     "",
     0,
     {clipboard("4x5"), key(Qt::Key_V, Qt::ControlModifier)},
     "45 ",
     "45_",
     2},
    {"PasteWithShiftInsert",
     kCount,
     "",
     1,
     {clipboard("78"), key(Qt::Key_Insert, Qt::ShiftModifier)},
     " 78",
     "_78",
     3},
    {"PasteGamPWithMinus",
     kGamP,
     "",
     0,
     {clipboard("12-C"), key(Qt::Key_V, Qt::ControlModifier)},
     "12 -C",
     "12_-C",
     5},
    {"PasteReplacesSelection",
     kCount,
     "123",
     0,
     {clipboard("9"), key(Qt::Key_End, Qt::ShiftModifier), key(Qt::Key_V, Qt::ControlModifier)},
     "9  ",
     "9__",
     1},
    {"PasteNothingAcceptedChangesNothing",
     kCount,
     "123",
     0,
     {clipboard("ab"), key(Qt::Key_V, Qt::ControlModifier)},
     "123",
     "123",
     0},
    {"UndoChangesNothing",
     kCount,
     "123",
     0,
     {typed("4"), key(Qt::Key_Z, Qt::ControlModifier)},
     "423",
     "423",
     1},
};

// The name becomes part of the test's name, so each must be unique within the table and made of
// characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, Keyboard, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The mouse ---------------------------------------------------------------

// Where a line edit puts the cursor for a click: the middle of the stretch of
// the field that gives `position`, or near the right edge for kRightEdge.
const int kRightEdge = -1;

class Mouse : public MaskEditFixture {
protected:
    // Asks the line edit itself, pixel by pixel at mid height, which x values give the position,
    // and takes the middle of that stretch. No font width is assumed, so the tests hold with any
    // font as long as the position is in sight.
    QPoint pointFor(int position) const {
        const int y = field->height() / 2;
        if (position == kRightEdge)
            return {field->width() - 4, y};
        int first = -1;
        int last = -1;
        for (int x = 0; x < field->width(); ++x) {
            if (field->cursorPositionAt({x, y}) == position) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. When nothing
        // was found, the point returned has x = -1 and the test has already failed.
        EXPECT_GE(first, 0) << "no place in the field gives position " << position;
        return {(first + last) / 2, y};
    }
    // Through the window, as the mouse comes.
    QPoint inWindow(int position) const { return field->mapTo(window.get(), pointFor(position)); }

    static constexpr int kWide = 240; // every position of the Name field in sight
};

// clickAt is where a plain line edit would put the cursor, expectedCursor where the field must put
// it. They differ when the click falls past the typed text.
struct ClickCase {
    const char* name;
    const char* mask;
    std::string before;
    int clickAt; // the position a line edit would give the click
    Qt::KeyboardModifiers modifiers;
    int expectedCursor;
    const char* expectedSelection;
    const char* typed; // after the click
    std::string expectedText;
};

std::ostream& operator<<(std::ostream& os, const ClickCase& c) {
    return os << c.name;
}

class Click : public Mouse, public ::testing::TestWithParam<ClickCase> {};

TEST_P(Click, PutsTheCursorWhereTypingFollowsTheText) {
    const ClickCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.mask, c.before, kWide));
    // The user comes from another control; the cursor was at the start.
    other->setFocus();
    // This one click must both bring the focus and place the cursor. With Shift, the selection
    // runs from the cursor's earlier place, 0, which is how the last case selects "Smith".
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, c.modifiers, inWindow(c.clickAt));
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), c.expectedCursor);
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.expectedSelection));
    // Typing after the click shows that the cursor is of use where it landed: a click at 12 after
    // "Smith" goes to 5, and ", J" makes "Smith, J".
    typeChars(QString::fromLatin1(c.typed));
    EXPECT_EQ(field->fieldText(), c.expectedText);
    EXPECT_TRUE(errors.empty());
}

// Text ends after the last filled position, whatever blanks come before it. In "  5" a click at 1
// stays at 1, and "4" gives " 45". In "12 - " a click at 4 goes back to 2; then "3" fills position
// 2 and the cursor passes the minus to 4, where the typed "-" is refused and "C" is taken:
// "123-C".
const ClickCase kClicks[] = {
    {"EmptyNameInTheMiddle", kName, "", 9, {}, 0, "", "Smith, John", pad("Smith, John", 18)},
    {"EmptyNameAtTheRightEdge", kName, "", kRightEdge, {}, 0, "", "Ann", pad("Ann", 18)},
    {"EmptyCountInTheMiddle", kCount, "", 1, {}, 0, "", "512", "512"},
    {"NamePastItsText", kName, pad("Smith", 18), 12, {}, 5, "", ", J", pad("Smith, J", 18)},
    {"NameWithinItsText", kName, pad("Smith, John", 18), 3, {}, 3, "", "i", pad("Smiih, John", 18)},
    {"CountBlanksBeforeItsDigitAreText", kCount, "  5", 1, {}, 1, "", "4", " 45"},
    // The fixed "-" is the mask's: a Gam-P field with nothing typed is empty.
    {"EmptyGamPOnItsCode", kGamP, "", 4, {}, 0, "", "12-C", "12 -C"},
    {"GamPWithCountsOnly", kGamP, "12 - ", 4, {}, 2, "", "3-C", "123-C"},
    {"GamPWithCodeOnly", kGamP, "   -C", 1, {}, 1, "", "5", " 5 -C"},
    {"ShiftClickPastTheTextSelectsToItsEnd", kName, pad("Smith", 18), 12, Qt::ShiftModifier, 5,
     "Smith", "", pad("Smith", 18)},
};

INSTANTIATE_TEST_SUITE_P(Cases, Click, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    int from;
    int to;
    const char* expectedSelection;
};

std::ostream& operator<<(std::ostream& os, const DragCase& c) {
    return os << c.name;
}

class Drag : public Mouse, public ::testing::TestWithParam<DragCase> {};

// The mouse goes through the window's handle as separate press, move and release events, because
// the press and the moving end follow different rules for blanks.
TEST_P(Drag, SelectsFromThePressToTheRelease) {
    const DragCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(kName, pad("Smith", 18), kWide));
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(c.from));
    QTest::mouseMove(handle, inWindow(c.to));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(c.to));
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.expectedSelection));
}

// A press in the blanks is drawn back to the end of the text, but the moving end is not. From 12
// back to 1 the selection starts at 5 and is "mith"; from 2 to 8 it keeps the blanks as shown,
// "ith___".
const DragCase kDrags[] = {
    {"WithinTheText", 1, 4, "mit"},
    {"FromTheBlanksBack", 12, 1, "mith"},
    {"IntoTheBlanks", 2, 8, "ith___"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Drag, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Set by the program -----------------------------------------------------

class ProgramSet : public MaskEditFixture, public ::testing::Test {};

TEST_F(ProgramSet, FiresNoSignalAndShowsTheBytes) {
    ASSERT_NO_FATAL_FAILURE(open(kName, ""));
    // The spies are made after open(), which sets the text itself, so they count only what
    // follows.
    QSignalSpy changed(field, &QLineEdit::textChanged);
    QSignalSpy edited(field, &QLineEdit::textEdited);
    // The underscore is the mask's blank character, so the field takes it as an empty position and
    // gives it back as a space.
    field->setFieldText(pad("Mu\xF1oz_Jr", 18));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(field->QLineEdit::text(), QString::fromUtf8("Muñoz_Jr__________"));
    EXPECT_EQ(field->fieldText(), pad("Mu\xF1oz Jr", 18));
    EXPECT_EQ(field->maxLength(), 18);

    // The counterpart of the zeros above: the same spies do report a typed character, once each,
    // so silence was not just a spy that hears nothing.
    typeChars(QStringLiteral("N"));
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

// Text set by the program becomes the new starting point, even over an edit in progress. After it,
// Escape has nothing to undo and passes to the window, and Tab is free to leave although the
// required code is empty.
TEST_F(ProgramSet, ResetsTheChangeByTyping) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "123-C"));
    typeChars(QStringLiteral("9"));
    ASSERT_TRUE(field->modified());
    field->setFieldText("");
    EXPECT_FALSE(field->modified());
    EXPECT_EQ(field->QLineEdit::text(), QStringLiteral("___-_"));
    // Nothing to restore, and the empty code does not hold the focus.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(window->keys, std::vector<int>{Qt::Key_Escape});
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProgramSet, DisabledFieldIsSetAndRead) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, ""));
    field->setEnabled(false);
    field->setFieldText("  5-C");
    EXPECT_EQ(field->fieldText(), "  5-C");
    EXPECT_EQ(field->QLineEdit::text(), QStringLiteral("__5-C"));
}

// --- Enter and Escape --------------------------------------------------------

class Keys : public MaskEditFixture, public ::testing::Test {};

TEST_F(Keys, EnterGoesToTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open(kCount, "123"));
    QTest::keyClick(field, Qt::Key_Return);
    // Typed between the two keys to show that Enter leaves the cursor and text alone: "4"
    // overwrites only the first digit. It is also absent from window->keys, as the field consumed
    // it.
    typeChars(QStringLiteral("4"));
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(window->keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter}));
    EXPECT_EQ(field->fieldText(), "423");
}

TEST_F(Keys, EscapeRestoresTheTextBeforeTyping) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "  5-C"));
    typeChars(QStringLiteral("98"));
    ASSERT_EQ(field->fieldText(), "985-C");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), "  5-C");
    EXPECT_EQ(field->QLineEdit::text(), QStringLiteral("__5-C"));
    EXPECT_FALSE(field->modified());
    // The first Escape was used up by the restore, so a window that closes on Escape would not
    // close with it.
    EXPECT_TRUE(window->keys.empty());
    // Unchanged now: Escape goes on to the window.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(window->keys, std::vector<int>{Qt::Key_Escape});
}

// Leaving and coming back moves the text Escape returns to. "123-C" becomes "923-C" and is left;
// on return "8" makes "823-C", and Escape gives "923-C", not the "123-C" the program set.
TEST_F(Keys, EscapeGoesBackToTheTextOnEntering) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "123-C"));
    typeChars(QStringLiteral("9"));
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(other->hasFocus());
    field->setFocus();
    field->setCursorPosition(0);
    typeChars(QStringLiteral("8"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), "923-C");
}

// --- A required position left empty -----------------------------------------

enum class Way { Tab, Backtab, ClickOnLineEdit, ClickOnButton, FocusMovedByProgram };

struct LeaveCase {
    const char* name;
    Way way;
};

std::ostream& operator<<(std::ostream& os, const LeaveCase& c) {
    return os << c.name;
}

class Leaving : public MaskEditFixture, public ::testing::TestWithParam<LeaveCase> {
protected:
    // Called twice in a test, once when the field must hold the focus and once when it must let
    // go, so each way has to work from either state.
    void leave() {
        switch (GetParam().way) {
        case Way::Tab:
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        case Way::Backtab:
            QTest::keyClick(field, Qt::Key_Backtab);
            break;
        case Way::ClickOnLineEdit:
            clickOn(other);
            break;
        case Way::ClickOnButton:
            clickOn(button);
            break;
        case Way::FocusMovedByProgram:
            // Unlike the other ways, this one cannot be stopped beforehand: the focus has already
            // moved when the field learns of it.
            other->setFocus();
            // The field takes the focus back once the event loop runs.
            QCoreApplication::processEvents();
            break;
        }
    }
};

TEST_P(Leaving, KeepsTheFocusUntilEscape) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "   - "));
    QSignalSpy clicked(button, &QPushButton::clicked);
    // Three digits fill the counts and carry the cursor over the minus to 4, leaving the required
    // code empty.
    typeChars(QStringLiteral("123"));
    ASSERT_EQ(field->cursorPosition(), 4);
    // Moved away on purpose, so that finding it at 4 again shows that the field itself put it on
    // the empty position.
    field->setCursorPosition(0);

    leave();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 4);
    EXPECT_EQ(errors, std::vector<std::string>{kMaskError});
    EXPECT_EQ(field->fieldText(), "123- ");
    // The mouse press was kept from the button as well as the focus, so a refused leave does not
    // set off the button's action.
    EXPECT_EQ(clicked.count(), 0);

    // Escape brings back the blank text. The code is still empty, but nothing counts as changed
    // any more, so the same way out now works and adds no second message.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->fieldText(), "   - ");
    leave();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(errors.size(), 1u);
}

const LeaveCase kLeaves[] = {
    {"Tab", Way::Tab},
    {"Backtab", Way::Backtab},
    {"ClickOnLineEdit", Way::ClickOnLineEdit},
    {"ClickOnButton", Way::ClickOnButton},
    {"FocusMovedByProgram", Way::FocusMovedByProgram},
};

INSTANTIATE_TEST_SUITE_P(Ways, Leaving, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

class Required : public MaskEditFixture, public ::testing::Test {};

// The third count stays blank and does not hold the field, since only the code is required. Once
// left, the field no longer counts as modified, though its text is not the one the program set.
TEST_F(Required, FilledFieldIsLeft) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "   - "));
    typeChars(QStringLiteral("12-C"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(field->fieldText(), "12 -C");
    EXPECT_FALSE(field->modified());
}

// Deleting counts as a change just as typing does, so emptying a field that was filled holds the
// focus.
TEST_F(Required, EmptyBFieldTypedThenEmptiedHoldsTheFocus) {
    ASSERT_NO_FATAL_FAILURE(open(kB, "K"));
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_EQ(errors, std::vector<std::string>{kMaskError});
}

TEST_F(Required, UntouchedEmptyFieldIsLeft) {
    ASSERT_NO_FATAL_FAILURE(open(kGamP, "   - "));
    // The minus only moves the cursor: nothing was changed.
    typeChars(QStringLiteral("-"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Required, WithoutReporterTheErrorBoxShowsTheText) {
    ASSERT_NO_FATAL_FAILURE(open(kB, ""));
    // Removes the fixture's reporter, which leaves the field to show its message box.
    TMaskEdit::setErrorReporter({});
    QString title;
    QString text;
    QTimer closer;
    // The box runs its own event loop inside the Tab key click below, which returns only once the
    // box is closed. The timer fires within that loop, notes the texts and accepts the box; ticks
    // with no box open do nothing. It must be started before the Tab.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start(10);
    // The text ends as blank as it began, yet the field counts as changed because something was
    // typed, so Tab is refused.
    typeChars(QStringLiteral("K"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(text, QString::fromStdString(kMaskError + "."));
    EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
    // focusWidget() names the window's chosen control even if the window is not active again yet
    // after the box; hasFocus() would depend on that.
    EXPECT_EQ(window->focusWidget(), field);
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace zub
