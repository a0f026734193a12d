// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The application object: its title, the error box, the message box, and the
// one place where every handler runs. Qt throws nothing and no exception may
// cross its event loop, so each handler the user interface starts goes
// through run(): an error ends that handler, the error box shows its text,
// and the window stays usable. Once it is made, Qt keeps no settings.

#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace zub {

class TApplication {
public:
    // A QApplication must exist; there is one TApplication at a time.
    explicit TApplication(const QString& title);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication& instance();

    QString title() const { return m_title; }

    // Runs one handler to its end; any error is caught and shown. `sender`
    // is the control the user acted on, when there is one.
    static void run(const std::function<void()>& handler, QObject* sender = nullptr) noexcept;
    // As run, but the watcher hears of neither this handler nor those run
    // inside it: for a key that acts on what the watcher keeps (the edit
    // history's undo and redo).
    static void runUnwatched(const std::function<void()>& handler) noexcept;

    // Told when a handler the user started begins and when it has ended, its
    // error box closed; a handler run inside another (a modal dialog's, one
    // handler calling another through run) is part of the outer one. A
    // watcher must not throw.
    class HandlerWatcher {
    public:
        virtual ~HandlerWatcher() = default;
        virtual void handlerStarting(QObject* sender) noexcept = 0;
        virtual void handlerFinished() noexcept = 0;
    };
    // One watcher at a time; nullptr for none.
    static void setHandlerWatcher(HandlerWatcher* watcher);
    static HandlerWatcher* handlerWatcher();

    // Modal, titled with the application's title, error icon and OK; the text
    // takes a full stop when its last character sorts after ".".
    void showError(const std::exception& error) const;
    void showErrorText(const QString& message) const;

    // Modal, titled with the application's title, one text, OK, no icon,
    // centred on the screen.
    void showMessage(const QString& text) const;

private:
    static void runCatching(const std::function<void()>& handler) noexcept;

    QString m_title;
};

} // namespace zub
