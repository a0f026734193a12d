// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "Errors.h"
#include "TMaskEdit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStyle>

namespace zub {

static TApplication* s_instance = nullptr;
static TApplication::HandlerWatcher* s_watcher = nullptr;
static int s_running = 0;

TApplication::TApplication(const QString& title) : m_title(title) {
    s_instance = this;
    // Only the name: a display name would be appended to every other window's
    // title ("Switch Player — ZUB Player Editor"), and each title bar must read
    // exactly its window's caption.
    QApplication::setApplicationName(title);
    // The classic look the windows were laid out for: captions on the group
    // box frame, plain sunken fields.
    QApplication::setStyle(QStringLiteral("Windows"));
    // The program keeps no settings, but Qt's file dialogs keep their folder,
    // history and view in the user's settings ("QtProject"), read when one
    // opens and written when it closes. Those settings go below the program's
    // own file, where no folder can ever be made: nothing is read or written,
    // and each dialog object keeps its folder and file name for the session.
    // (Where the native settings are the Windows registry, this has no effect.)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QApplication::applicationFilePath() + QStringLiteral("/settings"));
    // A field left with a required position empty reports through the error box.
    TMaskEdit::setErrorReporter([this](const Error& error) { showError(error); });
}

TApplication::~TApplication() {
    if (s_instance == this) {
        s_instance = nullptr;
        TMaskEdit::setErrorReporter({});
    }
}

TApplication& TApplication::instance() {
    return *s_instance;
}

void TApplication::setHandlerWatcher(HandlerWatcher* watcher) {
    s_watcher = watcher;
}

TApplication::HandlerWatcher* TApplication::handlerWatcher() {
    return s_watcher;
}

void TApplication::run(const std::function<void()>& handler, QObject* sender) noexcept {
    HandlerWatcher* const watcher = s_running == 0 ? s_watcher : nullptr;
    ++s_running;
    if (watcher)
        watcher->handlerStarting(sender);
    runCatching(handler);
    --s_running;
    if (watcher)
        watcher->handlerFinished();
}

void TApplication::runUnwatched(const std::function<void()>& handler) noexcept {
    ++s_running;
    runCatching(handler);
    --s_running;
}

void TApplication::runCatching(const std::function<void()>& handler) noexcept {
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        try {
            if (s_instance)
                s_instance->showError(e);
        } catch (...) {
            // Nothing is left to report with; the window stays usable.
        }
    } catch (...) {
        try {
            if (s_instance)
                s_instance->showErrorText(QStringLiteral("Unknown error"));
        } catch (...) {
        }
    }
}

void TApplication::showError(const std::exception& error) const {
    showErrorText(QString::fromStdString(error.what()));
}

void TApplication::showErrorText(const QString& message) const {
    QMessageBox box(QMessageBox::Critical, m_title,
                    QString::fromStdString(errorBoxText(message.toStdString())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

namespace {

// A message box that stands centred on the screen, whatever size its text
// gives it once shown.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (QScreen* screen = QApplication::primaryScreen()) {
            const QRect outer = frameGeometry();
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer.size(),
                                     screen->availableGeometry())
                     .topLeft());
        }
    }
};

} // namespace

void TApplication::showMessage(const QString& text) const {
    ScreenCentredBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zub
