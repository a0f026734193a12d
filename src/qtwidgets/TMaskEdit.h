// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The masked entry field on screen. Its state is the masked-text engine's
// alone: the line edit only shows it ("_" for an empty position), and every
// key, paste or cut that would change the text goes through the engine. Qt's
// own input mask is not used, since its rules differ.
//
// A field changed by typing that still has a required position empty cannot
// be left: Tab, Backtab and a click on another control of the window are
// refused, the cursor goes to that position and the error is reported.
// Escape then restores the text from before the typing.
//
// A click past the last filled position puts the cursor just after it, at
// the first position when the field is empty, as in a text field; a click
// within the text puts it where the click lands. The fixed "-" of a Gam-P
// field is the mask's, not text: "12_-_" ends after the 2.
//
// The field keeps no undo of its own: the undo and redo keys go to the
// window, which may have an edit history, and do nothing in the field.

#include "Errors.h"
#include "MaskedText.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

namespace zub {

class TMaskEdit : public QLineEdit, public TextField {
    Q_OBJECT

public:
    // `mask` as the form describes it, e.g. "!999\\-A;1;_".
    explicit TMaskEdit(const std::string& mask, QWidget* parent = nullptr);

    // The field's bytes, full width, an empty position as a space.
    std::string fieldText() const override;
    // Sets the bytes as the program does: no signal, and the field counts as
    // unchanged by typing afterwards.
    void setFieldText(const std::string& text) override;

    // Changed by typing since it was last set, or since the focus last left it.
    bool modified() const { return m_modified; }
    const MaskedText& engine() const { return m_engine; }

    // What Escape does: the text from before the typing comes back. False,
    // and nothing changes, when the text was not changed by typing.
    bool abandonChanges();
    // What the undo key does: typing since the window's history last took in
    // the text goes, back to that text; with no such step since the field
    // was set or entered, as Escape. False, and nothing changes, with no
    // such typing.
    bool undoTyping();
    // A step of the window's history has taken in the text as it stands.
    void takeInTyping();
    // A way out of the field other than Tab or a click (a key of the window)
    // asks first: a field that cannot be left keeps the focus, the cursor
    // goes to the empty required position and the error is reported.
    bool refusesToLeave();

    // Who shows the error of a field left with a required position empty.
    // The application installs its error box; until then, or after an empty
    // function, a critical message box titled with the application's name.
    static void setErrorReporter(std::function<void(const Error&)> reporter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Typed, pasted or input-method text, one character after the other; a
    // selection is emptied by the first character that is taken.
    void typeText(const QString& text);
    // Backspace (backward) or Delete: the selection, else one position.
    void eraseKey(bool backward);
    void cutSelection();
    void pasteFrom(int clipboardMode);
    // Takes an edited copy of the engine: the first change since the field
    // was set or entered keeps the text Escape goes back to.
    void commit(const MaskedText& edited, int cursor);
    // Shows the engine's text; byUser lets textChanged/textEdited through.
    void showText(int cursor, bool byUser);

    // Just after the last filled position; 0 when none is filled.
    int textEnd() const;

    bool mustStay() const;
    void refuseToLeave();

    MaskedText m_engine;
    bool m_modified = false;
    std::string m_beforeTyping;
    // The text a step took in since the field was set or entered.
    std::optional<std::string> m_takenIn;
};

} // namespace zub
