// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The small controls of the windows, each made at its place and size with its
// caption, the way the windows' descriptions give them.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace zub {

class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height);

    // Drawn like a link (blue, underlined, hand pointer) and clickable.
    void makeLink();
    // Sets the caption; a label that sizes itself to its text grows or
    // shrinks from its left edge, keeping its height.
    void setCaption(const QString& caption);
    void setAutoSize(bool autoSize);

signals:
    // A click on the label; only labels with something connected react.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();

    bool m_autoSize = true;
};

// A picture at a fixed place; its size follows the picture.
class TImage : public TLabel {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QPixmap& picture, int left, int top);
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);

protected:
    // The arrow keys go round the radio buttons of the same parent, in their
    // order: Right and Down to the next, Left and Up to the one before, each
    // checked as it takes the focus, whatever way the buttons are laid out.
    void keyPressEvent(QKeyEvent* event) override;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* parent, const QString& caption, int left, int top, int width, int height);
};

// A plain one-line text field. The keys that move in a list (Up, Down, Page
// Up, Page Down) may go to a list beside it, so that typing narrows the list
// while those keys move in it and the focus stays in the field.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget* parent, int left, int top, int width, int height);

    void setListKeysTarget(QWidget* list) { m_list = list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_list;
};

} // namespace zub
