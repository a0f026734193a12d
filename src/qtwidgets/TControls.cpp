// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TControls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace zub {

// Places each control in its constructor and adds behaviour that Qt's own classes lack. A label's
// width is the exception to the fixed geometry: its caption, link and auto-size methods all end in
// one shared refit. The radio button and the text field take over certain movement keys and leave
// the others to Qt.
TLabel::TLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
    : QLabel(caption, parent) {
    setGeometry(left, top, width, height);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitToText();
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    fitToText();
}

void TLabel::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToText();
}

void TLabel::fitToText() {
    // Wrapped text and pictures keep the width they were given. An empty caption still gets one
    // pixel, so the label never has zero width.
    if (m_autoSize && !wordWrap() && pixmap().isNull())
        resize(std::max(1, fontMetrics().horizontalAdvance(text())), height());
}

void TLabel::makeLink() {
    // A label on a dialog-coloured window paints with the button text colour
    // unless told otherwise; the link's blue is its window text colour.
    setForegroundRole(QPalette::WindowText);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // Measured again only now, since the text may have another width in the underlined font.
    fitToText();
    setCursor(Qt::PointingHandCursor);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TImage::TImage(QWidget* parent, const QPixmap& picture, int left, int top)
    : TLabel(parent, QString(), left, top, picture.width(), picture.height()) {
    setAutoSize(false);
    setPixmap(picture);
    // The base constructor has already fitted the label to its empty caption, leaving it one pixel
    // wide, so the picture's size must be set again once auto-sizing is off.
    setGeometry(left, top, picture.width(), picture.height());
}

TButton::TButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
    : QPushButton(caption, parent) {
    setGeometry(left, top, width, height);
    // Enter on a focused button clicks that button.
    setAutoDefault(true);
}

TRadioButton::TRadioButton(QWidget* parent, const QString& caption, int left, int top, int width,
                           int height)
    : QRadioButton(caption, parent) {
    setGeometry(left, top, width, height);
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    // Arrows on the numeric keypad carry the keypad modifier and count as plain; with Ctrl, Shift
    // or Alt the key goes to Qt.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((!forward && key != Qt::Key_Left && key != Qt::Key_Up) || !plain || !parentWidget()) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QList<TRadioButton*> group;
    for (TRadioButton* button :
         parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
        if (button == this || (button->isEnabled() && button->isVisibleTo(parentWidget())))
            group.append(button);
    const qsizetype count = group.size();
    // Going back adds count - 1 instead of subtracting 1, which keeps the index from turning
    // negative: of three buttons, 0 goes back to (0 + 2) % 3 = 2, and 2 goes forward to (2 + 1) %
    // 3 = 0.
    TRadioButton* next = group[(group.indexOf(this) + (forward ? 1 : count - 1)) % count];
    if (next != this) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // click() rather than setChecked(), so that clicked handlers run as they do for the mouse.
        if (!next->isChecked())
            next->click();
    }
    event->accept();
}

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height)
    : QGroupBox(caption, parent) {
    setGeometry(left, top, width, height);
}

TEdit::TEdit(QWidget* parent, int left, int top, int width, int height) : QLineEdit(parent) {
    setGeometry(left, top, width, height);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_list) {
            // The list gets the same event object, and the field does not handle it afterwards.
            // Once the list is destroyed the pointer is null and the keys stay with the field.
            QCoreApplication::sendEvent(m_list, event);
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zub
