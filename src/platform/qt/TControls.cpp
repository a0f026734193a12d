/*
 * Makes the labels, pictures, buttons and group boxes at a fixed place inside their parent. A
 * label recomputes its width whenever its caption, font or auto-size setting is changed through
 * its own methods, and turns a left click into a signal.
 */
#include "TControls.h"

#include <QMouseEvent>

#include <algorithm>

namespace zub {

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

// Only the width follows the text; the height stays as given. Wrapped text and pictures keep their
// size, and an empty caption still gets a width of 1.
void TLabel::fitToText() {
    if (m_autoSize && !wordWrap() && pixmap().isNull())
        resize(std::max(1, fontMetrics().horizontalAdvance(text())), height());
}

void TLabel::makeLink() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // The new font must be set before the text is measured again.
    fitToText();
    setCursor(Qt::PointingHandCursor);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label before the release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TImage::TImage(QWidget* parent, const QPixmap& picture, int left, int top)
    : TLabel(parent, QString(), left, top, picture.width(), picture.height()) {
    setAutoSize(false);
    setPixmap(picture);
    // The base constructor fits the label to its empty caption, which can shrink the width to 1,
    // so the picture's size is set again once auto-size is off.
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

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height)
    : QGroupBox(caption, parent) {
    setGeometry(left, top, width, height);
}

} // namespace zub
