// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace zub::test {

ModalDriver::ModalDriver() {
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(10);
}

ModalDriver::~ModalDriver() {
    m_timer.stop();
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("zubHandled").toBool())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        markHandled(box);
        boxes.push_back({box->windowTitle(), box->text(), box->icon()});
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (m_actions.empty())
        return;
    markHandled(modal);
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    action(modal);
}

// A window shown again (the Switch Player dialog, the About box) is a new
// showing: its mark goes when it hides.
void ModalDriver::markHandled(QWidget* modal) {
    modal->setProperty("zubHandled", true);
    modal->installEventFilter(this);
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide)
        watched->setProperty("zubHandled", false);
    return false;
}

void acceptFileDialog(QWidget* dialog, const QString& fileName) {
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    // The name replaces the one the dialog offers. The dialog drops its own
    // file selection only for a name typed while its name field has the
    // focus, as it has when a user types.
    QApplication::setActiveWindow(fileDialog);
    QLineEdit* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nameField->setFocus();
    nameField->setText(fileName);
    QTest::keyClick(nameField, Qt::Key_Return);
}

void rejectDialog(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->reject();
}

} // namespace zub::test
