// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Drives the modal windows that a handler opens (error boxes, message boxes,
// file dialogs, the Switch Player dialog, the About box) from inside their
// own event loops, as a user would: each expected window gets the next
// action; a message box that no action expects is recorded and closed.

#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace zub::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget* modal)>;

    ModalDriver();
    ~ModalDriver() override;

    // The next modal window that is not a message box gets this action.
    void expect(Action action) { m_actions.push_back(std::move(action)); }
    bool allUsed() const { return m_actions.empty(); }

    std::vector<SeenBox> boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void markHandled(QWidget* modal);

    QTimer m_timer;
    std::deque<Action> m_actions;
};

// Types a text into the file name field of a Qt file dialog and accepts it.
void acceptFileDialog(QWidget* dialog, const QString& fileName);
// Cancels a file dialog.
void rejectDialog(QWidget* dialog);

} // namespace zub::test
