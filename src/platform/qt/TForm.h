#pragma once
// A window built in code: fixed client size, placed by its outer corner, the
// dialog face colour, and a default button that Enter presses from any
// control that does not take Enter itself.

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

    // The dialog font where the designed one is missing: a sans-serif face at
    // 11 pixels, the designed height.
    static QFont dialogFont();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> m_defaultButton;
};

} // namespace zub
