// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The application object: its title, the error box, the message box, and the
// one place where every handler runs. Qt throws nothing and no exception may
// cross its event loop, so each handler the user interface starts goes
// through run(): an error ends that handler, the error box shows its text,
// and the window stays usable.

#include <QString>

#include <exception>
#include <functional>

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

    // Runs one handler to its end; any error is caught and shown.
    static void run(const std::function<void()>& handler) noexcept;

    // Modal, titled with the application's title, error icon and OK; the text
    // takes a full stop when its last character sorts after ".".
    void showError(const std::exception& error) const;
    void showErrorText(const QString& message) const;

    // Modal, titled with the application's title, one text, OK, no icon,
    // centred on the screen.
    void showMessage(const QString& text) const;

private:
    QString m_title;
};

} // namespace zub
