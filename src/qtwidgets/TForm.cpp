// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TForm.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <algorithm>

namespace zub {

// Gives windows their fixed frame, font and placement, and runs them modally on a nested event
// loop. showModal waits in that loop; setModalResult stores a result and closes the window, and
// closeEvent ends the loop, so each way of closing passes through one place. The loop pointer is
// set only while showModal waits, and it tells a modal showing from a plain one.
static Qt::WindowFlags flagsFor(TForm::Border border) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (border == TForm::Border::MainWindow)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags = (flags & ~Qt::Window) | Qt::Dialog;
    return flags;
}

TForm::TForm(Border border, QWidget* parent) : QWidget(parent, flagsFor(border)) {
    setFont(dialogFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QFont TForm::dialogFont() {
    QFont designed(QStringLiteral("MS Sans Serif"));
    designed.setPixelSize(11);
    // QFontInfo names the face really found, so a different family here means the designed one is
    // not installed.
    if (QFontInfo(designed).family().compare(designed.family(), Qt::CaseInsensitive) == 0)
        return designed;
    // Liberation Sans at 10 pixels keeps every caption inside the box that
    // the designed face needs at 11.
    QFont substitute(QStringLiteral("Liberation Sans"));
    if (QFontInfo(substitute).family().compare(substitute.family(), Qt::CaseInsensitive) != 0)
        substitute = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    substitute.setPixelSize(10);
    return substitute;
}

void TForm::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::setOuterTopLeft(int x, int y) {
    move(x, y);
}

int TForm::showModal() {
    QEventLoop loop;
    m_loop = &loop;
    // Cleared for each showing, so that an earlier result cannot be returned again and closeEvent
    // can tell when none was chosen.
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    raise();
    loop.exec();
    // The loop is a local object; the pointer must not outlive it, and a later close must not try
    // to end it.
    m_loop = nullptr;
    hide();
    return m_modalResult;
}

void TForm::setModalResult(int result) {
    // Stored before closing, because closeEvent turns a result still at mrNone into mrCancel.
    // Outside a modal showing the value is only kept.
    m_modalResult = result;
    if (m_loop)
        close();
}

void TForm::closeEvent(QCloseEvent* event) {
    if (m_loop) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_loop->quit();
    }
    QWidget::closeEvent(event);
}

QPoint TForm::centredOver(const QRect& ownerFrame, const QSize& outerSize) {
    const int x = ownerFrame.x() + (ownerFrame.width() - outerSize.width()) / 2;
    const int y = ownerFrame.y() + (ownerFrame.height() - outerSize.height()) / 2;
    // An owner at x = 20, 400 wide, with a window 500 wide gives 20 + (400 - 500) / 2 = -30, which
    // is raised to 0 so the window does not start off the screen's left edge.
    return {std::max(x, 0), std::max(y, 0)};
}

void TForm::placeCentredOver(const QWidget* owner) {
    const QRect ownerFrame = owner->frameGeometry();
    // Before its first showing a window has no frame yet; its frame will be
    // as thick as the owner's, decorated by the same window manager.
    QSize outer = frameGeometry().size();
    // An outer size equal to the client size also means that no frame is known yet. With an owner
    // of 400 by 300 framed to 408 by 330, a client area of 200 by 100 is taken as 208 by 130.
    if (!testAttribute(Qt::WA_WState_Created) || outer == size())
        outer = size() + (ownerFrame.size() - owner->size());
    move(centredOver(ownerFrame, outer));
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // Undone once the change has been handled, not inside it.
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); },
            Qt::QueuedConnection);
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
            m_defaultButton->click();
        // Accepted even when the button is missing, hidden or disabled, so that this Enter is used
        // up here and does nothing more.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zub
