// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ttHome.h"

#include "AddPlayer.h"
#include "ApplyPlayerLine.h"
#include "ClearAll.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "ParamFile.h"
#include "PlayerFields.h"
#include "PlayerSwitch.h"
#include "PlayerTypeSetup.h"
#include "ReadPlayerLine.h"
#include "ReadTeamFile.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "StatsTableLoad.h"
#include "TApplication.h"
#include "TableLoad.h"
#include "TeamCsv.h"
#include "TeamFileReadAhead.h"
#include "TeamHeader.h"
#include "WriteTeamFile.h"
#include "ttAbout.h"
#include "ttChooseTeam.h"
#include "ttSwitch.h"

#include "BlankRoster.h"

#include <QApplication>
#include <QDir>

namespace zub {

TForm1* Form1 = nullptr;

namespace {

// The box for a table of several teams: the window loads one team, so it
// tells how zub-team builds one, or each into a folder.
std::string teamChoiceText(const TeamChoiceError& error) {
    Finding finding = error.finding();
    finding.message += " with --year and --team (zub-team build --year YEAR --team TEAM), or "
                       "write each into a folder (zub-team build --year YEAR -o FOLDER/)";
    return formatFinding(finding);
}

// A team file, or a spreadsheet's roster, as Load reads it.
LineStore readAsLoadDoes(const std::string& name) {
    try {
        return namesTable(name) ? rosterFromTableFile(name) : readTeamFile(name);
    } catch (const TeamChoiceError& error) {
        throw Error(teamChoiceText(error));
    }
}

// A label's caption as UTF-8: for the defense word, ASCII, these are its
// bytes in the roster too.
std::string captionUtf8(const QLabel* label) {
    return label->text().toStdString();
}

} // namespace

TForm1::TForm1(std::vector<std::string> arguments, std::unique_ptr<TeamFileReadAhead> readAhead,
               QWidget* parent)
    : TForm(Border::MainWindow, parent), m_arguments(std::move(arguments)),
      m_readAhead(std::move(readAhead)) {
    createControls();
    StartDir.clear();
    ParamFile.clear();
    TApplication::run([this] { FormCreate(this); });
    createHistory();
}

// Defined here, where the read ahead is a complete type.
TForm1::~TForm1() = default;

void TForm1::createHistory() {
    m_history = std::make_unique<RosterHistory>(
        ListBox1->items(), [this] { return historyState(); },
        [this](const RosterHistory::WindowState& state, bool rewritesTeamHeader) {
            showHistoryState(state, rewritesTeamHeader);
        },
        kTeamHeaderEnd);
    m_historyWatcher = std::make_unique<HistoryWatcher>(
        *m_history, [this](QObject* origin) { stepRecorded(origin); });
}

RosterHistory::WindowState TForm1::historyState() const {
    return {ListBox1->itemIndex(), captionUtf8(Label11)};
}

void TForm1::showHistoryState(const RosterHistory::WindowState& state, bool rewritesTeamHeader) {
    Label11->setCaption(QString::fromStdString(state.defenseWord));
    ListBox1->setItemIndex(state.selected);
    if (rewritesTeamHeader)
        TApplication::run([this] { decodeHeader(); });
    // As a click on the selected line shows it; with none, nothing is shown
    // and there is nothing to apply.
    if (state.selected >= 0) {
        ListBox1Click(this);
    } else {
        clearPlayerFields(m_fields);
        Button1->setEnabled(false);
    }
}

void TForm1::stepRecorded(QObject* origin) {
    auto* field = qobject_cast<TMaskEdit*>(QApplication::focusWidget());
    if (!field)
        return;
    // Apply takes in the player's fields, the team header's Apply the
    // header's; another handler takes in no typing.
    const bool headerField =
        field == MaskEdit20 || field == MaskEdit21 || field == MaskEdit22 || field == MaskEdit23;
    if (origin == (headerField ? Button8 : Button1))
        field->takeInTyping();
}

void TForm1::undoKey() {
    // Typing in the field that no step has taken in goes first.
    if (auto* field = qobject_cast<TMaskEdit*>(QApplication::focusWidget()))
        if (field->undoTyping())
            return;
    m_history->undo();
}

void TForm1::redoKey() {
    // Reading the fields again is a way out of the field.
    if (auto* field = qobject_cast<TMaskEdit*>(QApplication::focusWidget()))
        if (field->refusesToLeave())
            return;
    m_history->redo();
}

PlayerType TForm1::playerType() const {
    if (RadioButton1->isChecked())
        return PlayerType::BatterStarting;
    if (RadioButton2->isChecked())
        return PlayerType::BatterBench;
    return PlayerType::Pitcher;
}

void TForm1::decodeHeader() {
    decodeTeamHeader(ListBox1->items(), *MaskEdit20, *MaskEdit21, *MaskEdit22, *MaskEdit23);
}

void TForm1::FormCreate(QObject*) {
    ParamFile = joinParamFile(m_arguments);
    if (ParamFile.empty()) {
        StartDir = QDir::currentPath();
        buildBlankRoster(ListBox1->items(), "DEF");
    } else {
        ListBox1->items().clear();
        ListBox1->items().assign(readParamFile());
        decodeHeader();
    }
    RadioButton1Click(this);
    ListBox1->setItemIndex(1);
    ListBox1Click(this);
}

LineStore TForm1::readParamFile() {
    const std::unique_ptr<TeamFileReadAhead> readAhead = std::move(m_readAhead);
    if (readAhead && readAhead->fileName() == ParamFile)
        return readAhead->take();
    // A spreadsheet (never read ahead) is read as Load reads one.
    return readAsLoadDoes(ParamFile);
}

void TForm1::RadioButton1Click(QObject*) {
    for (const PlayerTypeStep& step : playerTypeSetup(playerType())) {
        switch (step.kind) {
        case PlayerTypeStep::Kind::EnableField:
        case PlayerTypeStep::Kind::DisableField:
            maskEdit(step.field)->setEnabled(step.kind == PlayerTypeStep::Kind::EnableField);
            maskEdit(step.field)->setFieldText({});
            break;
        case PlayerTypeStep::Kind::SetCaption:
            label(step.label)
                ->setCaption(QString::fromLatin1(step.caption.data(),
                                                 static_cast<int>(step.caption.size())));
            break;
        // Only the caption shown names its field for a screen reader.
        case PlayerTypeStep::Kind::ShowLabel:
            label(step.label)->setVisible(true);
            label(step.label)->setBuddy(maskEdit(step.field));
            break;
        case PlayerTypeStep::Kind::HideLabel:
            label(step.label)->setVisible(false);
            label(step.label)->setBuddy(nullptr);
            break;
        }
    }
}

void TForm1::ListBox1Click(QObject*) {
    // Apply follows the line before its columns are read, so a line that
    // ends inside a column leaves it enabled along with the error.
    Button1->setEnabled(isPlayerLine(ListBox1->items(), ListBox1->itemIndex()));
    readPlayerLine(ListBox1->items(), ListBox1->itemIndex(), playerType(), m_fields);
}

void TForm1::Label11Click(QObject*) {
    const std::string word = toggleDefense(ListBox1->items(), captionUtf8(Label11));
    Label11->setCaption(QString::fromStdString(word));
}

void TForm1::Button1Click(QObject*) {
    applyPlayerLine(ListBox1->items(), ListBox1->itemIndex(), playerType(), m_fields);
}

void TForm1::Button8Click(QObject*) {
    writeTeamHeader(ListBox1->items(), *MaskEdit20, *MaskEdit21, *MaskEdit22, *MaskEdit23);
}

void TForm1::Button3Click(QObject*) {
    Form2->MaskEdit1->setFieldText({});
    Form2->MaskEdit2->setFieldText({});
    Form2->placeCentredOver(this);
    if (Form2->showModal() != mrOk)
        return;
    const PlayerSwitchResult result = playerSwitch(ListBox1->items(), Form2->MaskEdit1->fieldText(),
                                                   Form2->MaskEdit2->fieldText());
    if (result.notFound)
        TApplication::instance().showMessage(
            QString::fromStdString(slotNotFoundMessage(*result.notFound)));
}

void TForm1::Button4Click(QObject*) {
    clearLine(ListBox1->items(), ListBox1->itemIndex(), playerType(), m_fields);
}

void TForm1::emptyAllFields() {
    for (int number = 1; number <= 23; ++number)
        m_fields[number].setFieldText({});
    m_fields[24].setFieldText({});
    m_fields[26].setFieldText({});
}

void TForm1::Button5Click(QObject*) {
    clearAllRoster(ListBox1->items(), captionUtf8(Label11));
    RadioButton1Click(this);
    emptyAllFields();
    Button1->setEnabled(false);
}

void TForm1::Button6Click(QObject*) {
    if (OpenDialog1.initialDir.isEmpty())
        OpenDialog1.initialDir = StartDir;
    // A file that cannot be read changes nothing: the roster, the selection
    // and the fields stay, so no unsaved work is lost.
    if (!OpenDialog1.execute(this))
        return;
    const std::string name = OpenDialog1.fileName.toStdString();
    // A spreadsheet gives a roster too: a team's own table, or a team built
    // from statistics.
    if (namesTable(name) && spreadsheetKindOf(name) == SpreadsheetKind::OtherTable)
        loadStatistics(name);
    else
        showLoaded(readAsLoadDoes(name));
}

void TForm1::showLoaded(LineStore lines) {
    ListBox1->items().assign(std::move(lines));
    decodeHeader();
    ListBox1->setItemIndex(1);
    ListBox1Click(this);
}

void TForm1::loadStatistics(const std::string& name) {
    const StatsTableLoad tables(name);
    TeamKey key = tables.teams().front().key;
    // A table of one team needs no choice.
    if (tables.teams().size() > 1) {
        TForm4 dialog(this);
        dialog.setTeams(tables.teams());
        dialog.placeCentredOver(this);
        if (dialog.showModal() != mrOk || !dialog.chosen())
            return;
        key = *dialog.chosen();
    }
    const LoadedTeam loaded = tables.build(key);
    showLoaded(LineStore(loaded.team.lines));
    TApplication::instance().showMessage(QString::fromStdString(loadedTeamReport(loaded)));
}

void TForm1::Button7Click(QObject*) {
    if (SaveDialog1.initialDir.isEmpty())
        SaveDialog1.initialDir = StartDir;
    if (!SaveDialog1.execute(this))
        return;
    const std::string name = SaveDialog1.fileName.toStdString();
    if (namesTable(name))
        writeTeamCsvFile(name, ListBox1->items().store());
    else
        writeTeamFile(name, ListBox1->items().store());
}

void TForm1::Button9Click(QObject*) {
    Form3->placeCentredOver(this);
    Form3->showModal();
}

void TForm1::Button2Click(QObject*) {
    const AddPlayerResult result = addPlayer(ListBox1->items());
    if (result.rosterFull) {
        TApplication::instance().showMessage(QString::fromLatin1(kRosterFullMessage));
        return;
    }
    ListBox1->setItemIndex(result.selected);
}

void TForm1::Button10Click(QObject*) {
    ListBox1->setItemIndex(removeSlot(ListBox1->items(), ListBox1->itemIndex()));
}

void TForm1::Button11Click(QObject*) {
    reorderSlots(ListBox1->items());
}

} // namespace zub
