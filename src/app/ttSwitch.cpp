// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ttSwitch.h"

#include "PlayerSwitch.h"
#include "TApplication.h"

namespace zub {

// Builds a modal dialog whose result is read from outside: the constructor creates the controls
// and wires both buttons, Switch sets the modal result mrOk, and Cancel runs a handler that closes
// the window. The two texts stay in the fields unchecked; playerSwitch converts them and throws on
// one that is not a number.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(Border::Dialog, parent) {
    createControls();
}

void TForm2::createControls() {
    setWindowTitle(QStringLiteral("Switch Player"));
    setClientSize(128, 107);

    Label1 =
        new TLabel(this, QStringLiteral("Enter Slot #'s of Players to Switch:"), 8, 8, 113, 33);
    Label1->setAutoSize(false);
    Label1->setGeometry(8, 8, 113, 33);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    MaskEdit1 = new TMaskEdit(kSlotNumberMask, this);
    MaskEdit1->setGeometry(19, 48, 25, 21);
    Label2 = new TLabel(this, QStringLiteral("with"), 51, 56, 19, 13);
    MaskEdit2 = new TMaskEdit(kSlotNumberMask, this);
    MaskEdit2->setGeometry(83, 48, 25, 21);
    Button1 = new TButton(this, QStringLiteral("Switch"), 6, 80, 57, 21);
    Button2 = new TButton(this, QStringLiteral("Cancel"), 66, 80, 57, 21);

    // Each call places its second control right after its first, so the pairs are chained in
    // order, every one starting where the last ended.
    setTabOrder(MaskEdit1, MaskEdit2);
    setTabOrder(MaskEdit2, Button1);
    setTabOrder(Button1, Button2);
    setDefaultButton(Button1);

    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { TApplication::run([this] { Button2Click(Button2); }); });
}

void TForm2::Button2Click(QObject*) {
    close();
}

} // namespace zub
