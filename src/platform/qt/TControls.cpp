#include "TControls.h"

#include <QMouseEvent>

namespace zub {

TLabel::TLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
    : QLabel(caption, parent) {
    setGeometry(left, top, width, height);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::makeLink() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height)
    : QGroupBox(caption, parent) {
    setGeometry(left, top, width, height);
}

} // namespace zub
