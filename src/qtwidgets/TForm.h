// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A window built in code: fixed client size, placed by its outer corner, the
// dialog face colour, and a default button that Enter presses from any
// control that does not take Enter itself.

#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace zub {

class TForm : public QWidget {
    Q_OBJECT
public:
    enum class Border { MainWindow, Dialog };

    explicit TForm(Border border, QWidget* parent = nullptr);

    // Client area in pixels; the window cannot be resized.
    void setClientSize(int width, int height);
    // Outer top-left corner, frame included.
    void setOuterTopLeft(int x, int y);

    // Enter in an entry field, the list or a radio button clicks it while it
    // is enabled and does nothing while it is disabled.
    void setDefaultButton(QPushButton* button) { m_defaultButton = button; }
    QPushButton* defaultButton() const { return m_defaultButton; }

    // "MS Sans Serif" at 11 pixels, or where it is missing a sans-serif face
    // at the size that keeps the captions inside their designed boxes.
    static QFont dialogFont();

    // Modal showing with a result, as the windows' own dialogs need it: the
    // other windows take no input until this one closes. Closing it any other
    // way than through setModalResult ends it with Cancel.
    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };
    int showModal();
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }
    bool isShownModally() const { return m_loop != nullptr; }

    // Where a window of this size stands centred over `owner`, by outer
    // corners, in whole pixels and never below 0 on either axis.
    static QPoint centredOver(const QRect& ownerFrame, const QSize& outerSize);
    void placeCentredOver(const QWidget* owner);

protected:
    // The window is never maximised. On Wayland, Qt's own title bar offers a
    // maximise button whatever the window flags say; it does nothing here.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QPushButton> m_defaultButton;
    QEventLoop* m_loop = nullptr;
    int m_modalResult = mrNone;
};

} // namespace zub
