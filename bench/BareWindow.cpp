// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The start-up floor: a plain Qt window with the main window's controls (the
// radio buttons in their group box, 27 labels, 25 masked line edits, 11
// buttons and a list of the blank roster's 37 lines), none of them bound to
// anything. The editor's blank start is measured against it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(824, 416);
    window.move(119, 106);

    auto* group = new QGroupBox(QStringLiteral("Select Player Type"), &window);
    group->setGeometry(8, 8, 313, 41);
    const char* types[] = {"Batter - Starting", "Batter - Bench", "Pitcher"};
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(QString::fromLatin1(types[i]), group))
            ->setGeometry(16 + 116 * i, 16, 113, 17);

    for (int i = 0; i < 27; ++i)
        (new QLabel(QStringLiteral("Gam"), &window))->setGeometry(8 + 30 * i, 64, 28, 13);
    for (int i = 0; i < 25; ++i) {
        auto* edit = new QLineEdit(&window);
        edit->setInputMask(QStringLiteral("999;_"));
        edit->setGeometry(8 + 32 * i, 80, 30, 21);
    }
    auto* list = new QListWidget(&window);
    list->setGeometry(8, 128, 721, 281);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(11);
    list->setFont(font);
    list->addItem(
        QStringLiteral("*                           AB Hit  2B  3B  HR  BB  SO RBI B DEF"));
    for (int slot = 1; slot <= 36; ++slot)
        list->addItem(QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')) + QString(96, u' '));
    const char* buttons[] = {"Apply",         "Apply",         "Remove",     "Add Player",
                             "Reorder Slots", "Player Switch", "Clear Line", "Clear All",
                             "Load",          "Save",          "About"};
    for (int i = 0; i < 11; ++i)
        (new QPushButton(QString::fromLatin1(buttons[i]), &window))
            ->setGeometry(744, 128 + 25 * i, 75, 25);
    list->setCurrentRow(1);
    window.show();
    return app.exec();
}
