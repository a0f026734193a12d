// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ttChooseTeam.h"

#include "Cp1252.h"
#include "TApplication.h"
#include "Utf8.h"

#include <QKeyEvent>
#include <QPalette>

namespace zub {

namespace {

// A line as the list shows it, in Windows-1252; a character it has no form
// for (rare in a team's name) shows as "?", since the line is only shown.
std::string shownBytes(const std::string& utf8) {
    std::string bytes;
    if (utf8ToCp1252(utf8, bytes))
        return bytes;
    bytes.clear();
    for (const char32_t character : QString::fromStdString(utf8).toStdU32String()) {
        char byte = '?';
        if (!unicodeToCp1252(character, byte))
            byte = '?';
        bytes += byte;
    }
    return bytes;
}

} // namespace

TForm4::TForm4(QWidget* parent) : TForm(Border::Dialog, parent) {
    createControls();
}

void TForm4::createControls() {
    setWindowTitle(QStringLiteral("Choose a Team"));
    setClientSize(320, 300);

    Label1 = new TLabel(this, QStringLiteral("Type to narrow the list:"), 8, 8, 200, 13);
    Edit1 = new TEdit(this, 8, 24, 304, 21);
    Label1->setBuddy(Edit1);
    ListBox1 = new TListBox(this);
    ListBox1->setGeometry(8, 52, 304, 212);
    // The focus stays in the filter field while the arrow keys move in the
    // list, so the list is never the active control: its highlighted team
    // is drawn as an active list draws it, or under some styles (Windows')
    // it would hardly show which team Enter builds.
    QPalette palette = ListBox1->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    ListBox1->setPalette(palette);
    Edit1->setListKeysTarget(ListBox1);
    Button1 = new TButton(this, QStringLiteral("OK"), 190, 272, 57, 21);
    Button2 = new TButton(this, QStringLiteral("Cancel"), 255, 272, 57, 21);

    setTabOrder(Edit1, ListBox1);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);
    setDefaultButton(Button1);

    connect(Edit1, &QLineEdit::textEdited, this,
            [this] { TApplication::run([this] { Edit1Change(Edit1); }, Edit1); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { TApplication::run([this] { Button1Click(Button1); }, Button1); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { TApplication::run([this] { Button2Click(Button2); }, Button2); });
}

void TForm4::setTeams(std::vector<TeamChoiceLine> teams) {
    m_teams = std::move(teams);
    Edit1->clear();
    showFiltered();
    Edit1->setFocus();
}

const TeamKey* TForm4::chosen() const {
    const int index = ListBox1->itemIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= m_shown.size())
        return nullptr;
    return &m_teams[m_shown[static_cast<std::size_t>(index)]].key;
}

void TForm4::showFiltered() {
    m_shown = filterTeamChoice(m_teams, Edit1->text().toStdString());
    std::vector<std::string> lines;
    lines.reserve(m_shown.size());
    for (const std::size_t index : m_shown)
        lines.push_back(shownBytes(m_teams[index].text));
    ListBox1->items().assign(LineStore(lines));
    ListBox1->setItemIndex(m_shown.empty() ? -1 : 0);
    Button1->setEnabled(!m_shown.empty());
}

void TForm4::Edit1Change(QObject*) {
    showFiltered();
}

void TForm4::Button1Click(QObject*) {
    if (chosen())
        setModalResult(mrOk);
}

void TForm4::Button2Click(QObject*) {
    close();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        TApplication::run([this] { Button2Click(this); }, this);
        return;
    }
    TForm::keyPressEvent(event);
}

} // namespace zub
