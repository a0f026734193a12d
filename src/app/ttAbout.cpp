// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ttAbout.h"

#include "AppIcon.h"
#include "TApplication.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zub {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(Border::Dialog, parent) {
    createControls();
}

// "Arial", or the face with its metrics where it is missing.
static QFont aboutFont(int pixelSize, bool italic) {
    QFont f(QStringLiteral("Arial"));
    if (QFontInfo(f).family().compare(QStringLiteral("Arial"), Qt::CaseInsensitive) != 0)
        f = QFont(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

void TForm3::createControls() {
    setWindowTitle(QStringLiteral("About ZUB Player Editor"));
    setClientSize(305, 131);

    Label1 = new TLabel(this, QStringLiteral("ZUB Player Editor "), 88, 16, 177, 23);
    Label1->setAutoSize(false);
    Label1->setFont(aboutFont(19, true));
    Label1->setGeometry(88, 16, 177, 23);
    Label2 = new TLabel(this, QStringLiteral("Version 1.0.0"), 136, 48, 71, 14);
    Label3 = new TLabel(this, QStringLiteral("Build:  April 21, 2002"), 120, 64, 107, 14);
    Label4 = new TLabel(this, QStringLiteral("A team editor for ZUB managers"), 80, 80, 173, 14);
    Label5 = new TLabel(this, QStringLiteral("Edits your rosters and keeps every byte"), 64, 96,
                        215, 14);
    // These labels are as wide as their texts.
    for (TLabel* label : {Label2, Label3, Label4, Label5}) {
        label->setFont(aboutFont(11, false));
        label->setCaption(label->text());
    }
    Image1 = new TImage(this, appIcon().pixmap(32, 32), 32, 16);

    for (TLabel* control :
         std::initializer_list<TLabel*>{Label1, Label2, Label3, Label4, Label5, Image1})
        connect(control, &TLabel::clicked, this,
                [this, control] { TApplication::run([this, control] { FormClick(control); }); });
}

void TForm3::mouseReleaseEvent(QMouseEvent* event) {
    TForm::mouseReleaseEvent(event);
    // A click on a label or the picture comes here too once the control has
    // had it; that click has already run FormClick.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        TApplication::run([this] { FormClick(this); });
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // The keyboard's way to close it, as a click does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        TApplication::run([this] { FormClick(this); }, this);
        return;
    }
    TForm::keyPressEvent(event);
}

void TForm3::FormClick(QObject*) {
    close();
}

} // namespace zub
