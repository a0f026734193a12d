#pragma once
// The small controls of the windows, each made at its place and size with its
// caption, the way the windows' descriptions give them.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zub {

class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height);

    // Drawn like a link (blue, underlined, hand pointer) and clickable.
    void makeLink();
    // Any label may close a window on a click (the About box); only labels
    // with something connected react.
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(QWidget* parent, const QString& caption, int left, int top, int width,
                 int height);
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* parent, const QString& caption, int left, int top, int width, int height);
};

} // namespace zub
