// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "AppSession.h"

#include "BlankRoster.h"

#include <QApplication>
#include <QTest>

namespace zub::test {

// Waits for activation because setFocus gives a field the keyboard focus only once its window is
// active. A wait that times out throws, so the caller doesn't go on with an inactive window.
void AppSession::show() {
    Form1->show();
    QApplication::setActiveWindow(Form1);
    if (!QTest::qWaitForWindowActive(Form1))
        throw std::runtime_error("the main window did not become active");
}

void clickLine(TListBox* list, int index) {
    const QModelIndex i = list->model()->index(index, 0);
    // Scrolling comes first: visualRect is in viewport coordinates, so a line scrolled out of view
    // would be clicked outside the viewport.
    list->scrollTo(i);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(i).center());
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, text);
}

void switchSlots(TForm1& form, ModalDriver& driver, const QString& first, const QString& second,
                 Confirm confirm) {
    // Queued before the click on Button3, since the dialog runs while that click is handled. The
    // cast is unchecked, so the next modal window must be a TForm2.
    driver.expect([first, second, confirm](QWidget* modal) {
        auto* dialog = static_cast<TForm2*>(modal);
        typeInto(dialog->MaskEdit1, first);
        typeInto(dialog->MaskEdit2, second);
        if (confirm == Confirm::EnterKey)
            QTest::keyClick(dialog->MaskEdit2, Qt::Key_Return);
        else
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form.Button3, Qt::LeftButton);
}

std::vector<std::string> sampleTeamLines() {
    LineList roster;
    buildBlankRoster(roster, "DEF");
    std::vector<std::string> lines = roster.lines();
    // Each replacement is as long as what it replaces (1, 5 and 12 characters), which keeps the
    // later header columns in place.
    lines[0].replace(1, 1, "N");
    lines[0].replace(9, 5, "E1984");
    lines[0].replace(15, 12, "CUBS        ");
    lines[1] = "01     6 Trammell, D       412 135  27   4  40  54  28  36 S  21 17  1  64 135-7  "
               "                ";
    lines[2] = "02     3 Zeile, M          366 105  21   3   9  85 101 102 R  16 34 20  84 160-8 "
               "105-6 122-4      ";
    // The literal is split after \xF1 because a hex escape takes in every hex digit that follows,
    // and the "a" is one.
    lines[4] = "04     9 Pe\xF1"
               "a, E           362  82  16   2   1  70  56  44 S  13 43  3 138 131-2 126-5      "
               "      ";
    lines[11] = "10     1 Raines, H          97  92  16   5  25  61 145 338 L  18 16 13  23  22  2";
    lines[12] = "11     1 Puckett, J        254 241  42   1   8  46 101 239 L   0 10 14  33   8  A";
    return lines;
}

std::string withCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace zub::test
