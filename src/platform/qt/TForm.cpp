/*
 * Sets up a window's frame, font and background, and handles Enter for the whole window. A key
 * press arrives here when the focused control has not taken it, and plain Enter then goes to the
 * default button.
 */
#include "TForm.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>

namespace zub {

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
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(11);
        // Qt silently substitutes a missing family, so the font really found is compared with the
        // name asked for.
        if (QFontInfo(f).family().compare(QString::fromLatin1(family), Qt::CaseInsensitive) == 0)
            return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(11);
    return f;
}

void TForm::setClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::setOuterTopLeft(int x, int y) { move(x, y); }

void TForm::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // The pointer turns null by itself when the button is deleted.
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
            m_defaultButton->click();
        // Accepted even when no button was clicked, so Enter does not travel on to a parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zub
