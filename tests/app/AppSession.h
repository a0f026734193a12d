// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The program as main() starts it, for the window tests: the application
// object, the read of the named team file begun first and the three windows, with a driver for the
// modal windows that start-up or a command opens.

#include "ModalDriver.h"
#include "ParamFile.h"
#include "TApplication.h"
#include "ttAbout.h"
#include "ttHome.h"
#include "ttSwitch.h"

#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zub::test {

class AppSession {
public:
    explicit AppSession(std::vector<std::string> arguments = {}) {
        std::unique_ptr<TeamFileReadAhead> readAhead = readParamFileAhead(arguments);
        Form1 = new TForm1(std::move(arguments), std::move(readAhead));
        Form2 = new TForm2(Form1);
        Form3 = new TForm3(Form1);
    }
    ~AppSession() {
        delete Form1;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    TForm1& form() { return *Form1; }

    // Shows the main window and makes it the active one, as a user sees it.
    void show();
    std::vector<std::string> lines() { return Form1->ListBox1->items().lines(); }

private:
    TApplication m_application{QStringLiteral("ZUB Player Editor")};
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A click on the roster line at `index`, as the user makes it.
void clickLine(TListBox* list, int index);
// Puts the cursor at the start of a field and types, as the user does.
void typeInto(QWidget* field, const QString& text);

// How the Switch Player dialog is left once both slot numbers are typed.
enum class Confirm { SwitchButton, EnterKey };
// Clicks "Player Switch" and, in its dialog, types the two slot numbers and
// confirms.
void switchSlots(TForm1& form, ModalDriver& driver, const QString& first, const QString& second,
                 Confirm confirm = Confirm::SwitchButton);

// A team file shaped like a real one: line 0 with a team header, batters,
// pitchers and bench, CR LF after each line.
std::vector<std::string> sampleTeamLines();
std::string withCrLf(const std::vector<std::string>& lines);

} // namespace zub::test
