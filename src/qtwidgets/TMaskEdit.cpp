// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TMaskEdit.h"

#include "ClickFocusRule.h"
#include "Cp1252.h"
#include "Cp1252Text.h"
#include "HistoryKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

namespace zub {

namespace {

std::function<void(const Error&)>& errorReporter() {
    static std::function<void(const Error&)> reporter;
    return reporter;
}

void reportError(const Error& error) {
    if (errorReporter()) {
        errorReporter()(error);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                          QString::fromStdString(errorBoxText(error.what())));
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

TMaskEdit::TMaskEdit(const std::string& mask, QWidget* parent) : QLineEdit(parent), m_engine(mask) {
    setMaxLength(m_engine.width());
    // A drop would insert text past the engine.
    setAcceptDrops(false);
    showText(0, false);
}

void TMaskEdit::setErrorReporter(std::function<void(const Error&)> reporter) {
    errorReporter() = std::move(reporter);
}

std::string TMaskEdit::fieldText() const {
    return m_engine.fieldText();
}

void TMaskEdit::setFieldText(const std::string& text) {
    m_engine.setFieldText(text);
    m_modified = false;
    m_beforeTyping.clear();
    m_takenIn.reset();
    showText(0, false);
}

void TMaskEdit::showText(int cursor, bool byUser) {
    const QString shown = fromCp1252(m_engine.displayText());
    if (byUser) {
        if (shown != QLineEdit::text()) {
            QLineEdit::setText(shown);
            emit textEdited(shown);
        }
        setCursorPosition(cursor);
        return;
    }
    const QSignalBlocker blocker(this);
    QLineEdit::setText(shown);
    setCursorPosition(cursor);
}

void TMaskEdit::commit(const MaskedText& edited, int cursor) {
    if (edited.fieldText() != m_engine.fieldText()) {
        if (!m_modified) {
            m_beforeTyping = m_engine.fieldText();
            m_modified = true;
        }
        m_engine = edited;
    }
    showText(cursor, true);
}

void TMaskEdit::typeText(const QString& text) {
    const bool selected = hasSelectedText();
    const int from = selected ? selectionStart() : cursorPosition();
    const int to = selected ? selectionEnd() : from;
    std::string bytes;
    bool anyRefused = false;
    for (const char32_t c : text.toUcs4()) {
        char byte = 0;
        if (isControl(c) || !unicodeToCp1252(c, byte))
            anyRefused = true;
        else
            bytes += byte;
    }
    MaskedText work = m_engine;
    const MaskedText::InsertResult r = work.insert(from, to, bytes);
    if (anyRefused || r.refused > 0)
        QApplication::beep();
    if (r.taken > 0)
        commit(work, r.cursor);
}

void TMaskEdit::eraseKey(bool backward) {
    MaskedText work = m_engine;
    const bool selected = hasSelectedText();
    const int from = selected ? selectionStart() : cursorPosition();
    const int to = selected ? selectionEnd() : from;
    const int cursor = work.eraseKey(from, to, backward);
    commit(work, cursor);
}

void TMaskEdit::cutSelection() {
    if (!hasSelectedText())
        return;
    copy();
    eraseKey(false);
}

void TMaskEdit::pasteFrom(int clipboardMode) {
    typeText(QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(clipboardMode)));
}

bool TMaskEdit::abandonChanges() {
    if (!m_modified)
        return false;
    m_engine.setFieldText(m_beforeTyping);
    m_modified = false;
    m_beforeTyping.clear();
    m_takenIn.reset();
    showText(0, true);
    return true;
}

bool TMaskEdit::undoTyping() {
    if (!m_takenIn)
        return abandonChanges();
    if (m_engine.fieldText() == *m_takenIn)
        return false;
    // Still changed by typing: Escape goes back past the step's text.
    m_engine.setFieldText(*m_takenIn);
    showText(0, true);
    return true;
}

void TMaskEdit::takeInTyping() {
    if (m_modified)
        m_takenIn = m_engine.fieldText();
}

bool TMaskEdit::refusesToLeave() {
    if (!mustStay())
        return false;
    refuseToLeave();
    return true;
}

bool TMaskEdit::event(QEvent* event) {
    // A line edit claims the undo and redo keys before the window's
    // shortcuts see them; this field leaves them to the window.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The window's default button acts on Enter.
        event->ignore();
        return;
    }
    if (key == Qt::Key_Escape) {
        if (abandonChanges())
            event->accept();
        else
            event->ignore();
        return;
    }
    event->accept();
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
    } else if (isHistoryKey(event)) {
        // No history of its own: Escape is the way back.
    } else if (event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
    } else if (key == Qt::Key_Backspace) {
        eraseKey(true);
    } else if (key == Qt::Key_Delete) {
        eraseKey(false);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
               key == Qt::Key_End || key == Qt::Key_Up || key == Qt::Key_Down) {
        // Moving and selecting leave the text alone.
        QLineEdit::keyPressEvent(event);
    } else {
        const QString text = event->text();
        bool printable = !text.isEmpty();
        for (const char32_t c : text.toUcs4())
            printable = printable && !isControl(c);
        if (printable)
            typeText(text);
        else
            event->ignore();
    }
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    event->accept();
}

void TMaskEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    const int end = textEnd();
    if (event->button() == Qt::RightButton || cursorPosition() <= end)
        return;
    // Typing where the click landed would leave blanks before the text and
    // push its last characters out of the field.
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        // A triple click has selected the whole field; that stays.
        if (!hasSelectedText())
            setCursorPosition(end);
        return;
    }
    // Shift extends the selection from where it began up to the text's end.
    int anchor = cursorPosition();
    if (hasSelectedText())
        anchor = selectionStart() == cursorPosition() ? selectionEnd() : selectionStart();
    setSelection(anchor, end - anchor);
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // The X11 selection paste, typed like any other.
        if (QGuiApplication::clipboard()->supportsSelection())
            pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool selected = hasSelectedText();
    const bool editable = isEnabled();
    menu.addAction(tr("Cu&t"), this, [this] { cutSelection(); })->setEnabled(selected && editable);
    menu.addAction(tr("&Copy"), this, [this] { copy(); })->setEnabled(selected);
    menu.addAction(tr("&Paste"), this, [this] { pasteFrom(QClipboard::Clipboard); })
        ->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(tr("&Delete"), this, [this] { eraseKey(false); })
        ->setEnabled(selected && editable);
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void TMaskEdit::focusInEvent(QFocusEvent* event) {
    // Watches the clicks on the window's other controls while the field has
    // the focus; installing again only moves the filter to the front.
    qApp->installEventFilter(this);
    QLineEdit::focusInEvent(event);
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Another window (the error box, a menu, another program) took the focus
    // for a while; the field has not been left.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    qApp->removeEventFilter(this);
    if (mustStay()) {
        // Only a move the field could not refuse ends here (the program set
        // the focus elsewhere): it takes the focus back at once.
        QTimer::singleShot(0, this, [this] {
            if (!mustStay())
                return;
            setFocus(Qt::OtherFocusReason);
            refuseToLeave();
        });
        return;
    }
    m_modified = false;
    m_beforeTyping.clear();
    m_takenIn.reset();
}

bool TMaskEdit::focusNextPrevChild(bool next) {
    if (mustStay()) {
        refuseToLeave();
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

bool TMaskEdit::eventFilter(QObject* watched, QEvent* event) {
    // A click is caught at the window, before Qt gives the focus to the
    // control under the mouse, so the field keeps it and the control never
    // sees the click.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched->isWindowType() && watched == window()->windowHandle() &&
        window()->focusWidget() == this && mustStay()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* target = window()->childAt(mouse->position().toPoint());
        if (target && ClickFocusRule::takenFrom(this, target)) {
            refuseToLeave();
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

int TMaskEdit::textEnd() const {
    for (int position = m_engine.width(); position > 0; --position) {
        if (!m_engine.isFixed(position - 1) && !m_engine.isEmpty(position - 1))
            return position;
    }
    return 0;
}

bool TMaskEdit::mustStay() const {
    // A field being disabled or hidden lets the focus go.
    return m_modified && isEnabled() && isVisible() && m_engine.firstEmptyRequired() >= 0;
}

void TMaskEdit::refuseToLeave() {
    const int position = m_engine.firstEmptyRequired();
    setCursorPosition(position);
    reportError(EMaskError());
    // The error box took the focus away for a while.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    setCursorPosition(position);
}

} // namespace zub
