// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ttHome.h"

#include "AddPlayer.h"
#include "AppIcon.h"
#include "ApplyPlayerLine.h"
#include "ClearAll.h"
#include "ClearLine.h"
#include "DefenseToggle.h"
#include "EntryLayout.h"
#include "HistoryKeys.h"
#include "ParamFile.h"
#include "PlayerFields.h"
#include "PlayerSwitch.h"
#include "PlayerTypeSetup.h"
#include "ReadPlayerLine.h"
#include "RemoveSlot.h"
#include "ReorderSlots.h"
#include "TApplication.h"
#include "TeamFile.h"
#include "TeamHeader.h"
#include "ttAbout.h"
#include "ttSwitch.h"

#include "BlankRoster.h"

#include <QApplication>
#include <QDir>
#include <QShortcut>

namespace zub {

TForm1* Form1 = nullptr;

namespace {

// Where each field of the entry row and its label stand (top 64 for the
// labels, 80 for the fields).
struct EntrySpot {
    int field;
    int label;
    int labelLeft;
    int labelWidth;
    int fieldLeft;
    int fieldWidth;
};

constexpr EntrySpot kEntryRow[] = {
    {1, 23, 8, 18, 8, 19},      {2, 1, 36, 28, 36, 115},    {3, 2, 160, 14, 160, 25},
    {4, 3, 192, 8, 192, 25},    {5, 4, 224, 13, 224, 25},   {6, 5, 256, 13, 256, 25},
    {7, 6, 288, 16, 288, 25},   {8, 7, 320, 14, 320, 25},   {9, 8, 352, 15, 352, 25},
    {10, 9, 384, 18, 384, 25},  {11, 10, 416, 7, 416, 13},  {12, 11, 438, 21, 437, 25},
    {13, 12, 471, 14, 470, 25}, {14, 13, 503, 14, 502, 25}, {15, 18, 535, 8, 534, 25},
    {26, 26, 567, 14, 566, 25}, {24, 24, 597, 15, 597, 13}, {16, 14, 618, 32, 618, 34},
    {17, 15, 658, 32, 658, 34}, {18, 16, 698, 32, 698, 34}, {19, 17, 738, 32, 738, 34},
};

// The captions the window starts with, before start-up applies the Player
// Type ("G" becomes "Gam" then).
QString initialCaption(int label) {
    switch (label) {
    case 18:
        return QStringLiteral("G");
    case 11:
        return QStringLiteral("DEF");
    default:
        for (const EntryFieldSpec& row : kEntryLayout)
            if (row.batterLabel == label)
                return QString::fromLatin1(row.batterCaption.data(),
                                           static_cast<int>(row.batterCaption.size()));
        return {};
    }
}

std::string captionBytes(const QLabel* label) {
    return label->text().toStdString();
}

} // namespace

TForm1::TForm1(std::vector<std::string> arguments, std::unique_ptr<TeamFileReadAhead> readAhead,
               QWidget* parent)
    : TForm(Border::MainWindow, parent), m_arguments(std::move(arguments)),
      m_readAhead(std::move(readAhead)) {
    createControls();
    setTabOrders();
    connectHandlers();
    StartDir.clear();
    ParamFile.clear();
    TApplication::run([this] { FormCreate(this); });
    createHistory();
}

template <typename Handler> void TForm1::bind(QObject* sender, Handler handler) {
    TApplication::run([this, sender, handler] { (this->*handler)(sender); }, sender);
}

void TForm1::createHistory() {
    m_history = std::make_unique<RosterHistory>(
        ListBox1->items(), [this] { return historyState(); },
        [this](const RosterHistory::WindowState& state, bool rewritesTeamHeader) {
            showHistoryState(state, rewritesTeamHeader);
        });
    m_historyWatcher = std::make_unique<HistoryWatcher>(
        *m_history, [this](QObject* origin) { return rewritesTeamHeader(origin); },
        [this](QObject* origin) { stepRecorded(origin); });
    // Keys of this window only: the modal windows over it take none of them.
    auto* undo = new QShortcut(this);
    undo->setKeys(undoKeys());
    connect(undo, &QShortcut::activated, this,
            [this] { TApplication::run([this] { undoKey(); }); });
    auto* redo = new QShortcut(this);
    redo->setKeys(redoKeys());
    connect(redo, &QShortcut::activated, this,
            [this] { TApplication::run([this] { redoKey(); }); });
}

RosterHistory::WindowState TForm1::historyState() const {
    return {ListBox1->itemIndex(), captionBytes(Label11)};
}

bool TForm1::rewritesTeamHeader(QObject* origin) const {
    return origin == Button5 || origin == Button6 || origin == Button8;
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

void TForm1::createControls() {
    setWindowTitle(QStringLiteral("ZUB Player Editor"));
    setWindowIcon(appIcon());
    setClientSize(824, 416);
    setOuterTopLeft(119, 106);

    GroupBox1 = new TGroupBox(this, QStringLiteral("Select Player Type"), 8, 8, 313, 41);
    RadioButton1 =
        new TRadioButton(GroupBox1, QStringLiteral("Batter - Starting"), 16, 16, 113, 17);
    RadioButton2 = new TRadioButton(GroupBox1, QStringLiteral("Batter - Bench"), 128, 16, 113, 17);
    RadioButton3 = new TRadioButton(GroupBox1, QStringLiteral("Pitcher"), 248, 16, 60, 17);
    RadioButton1->setChecked(true);

    TLabel** labels[] = {nullptr,  &Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,
                         &Label7,  &Label8,  &Label9,  &Label10, &Label11, &Label12, &Label13,
                         &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20,
                         &Label21, &Label22, &Label23, &Label24, nullptr,  &Label26, &Label27};
    TMaskEdit** edits[] = {
        nullptr,     &MaskEdit1,  &MaskEdit2,  &MaskEdit3,  &MaskEdit4,  &MaskEdit5,  &MaskEdit6,
        &MaskEdit7,  &MaskEdit8,  &MaskEdit9,  &MaskEdit10, &MaskEdit11, &MaskEdit12, &MaskEdit13,
        &MaskEdit14, &MaskEdit15, &MaskEdit16, &MaskEdit17, &MaskEdit18, &MaskEdit19, &MaskEdit20,
        &MaskEdit21, &MaskEdit22, &MaskEdit23, &MaskEdit24, nullptr,     &MaskEdit26};
    auto makeField = [&](int number, int left, int top, int width) {
        const EntryFieldSpec& row = entryFieldSpec(number);
        auto* field = new TMaskEdit(std::string(row.mask), this);
        field->setGeometry(left, top, width, 21);
        field->setObjectName(QStringLiteral("MaskEdit%1").arg(number));
        *edits[number] = field;
        m_fields.bind(number, *field);
    };
    auto makeLabel = [&](int number, const QString& caption, int left, int top, int width) {
        auto* label = new TLabel(this, caption, left, top, width, 13);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        *labels[number] = label;
    };

    // Team header.
    makeLabel(19, QStringLiteral("Lg"), 328, 16, 12);
    makeField(20, 344, 16, 17);
    makeLabel(20, QStringLiteral("Div"), 384, 16, 16);
    makeField(21, 408, 16, 17);
    makeLabel(21, QStringLiteral("Year"), 440, 16, 22);
    makeField(22, 480, 16, 33);
    makeLabel(22, QStringLiteral("Team Code"), 520, 16, 55);
    makeField(23, 592, 16, 81);
    for (int number : {19, 20, 21, 22})
        label(number)->setBuddy(maskEdit(number + 1));
    Button8 = new TButton(this, QStringLiteral("Apply"), 680, 24, 41, 17);

    // Entry row.
    for (const EntrySpot& spot : kEntryRow) {
        makeLabel(spot.label, initialCaption(spot.label), spot.labelLeft, 64, spot.labelWidth);
        makeField(spot.field, spot.fieldLeft, 80, spot.fieldWidth);
        // A screen reader names each field by the caption above it.
        label(spot.label)->setBuddy(maskEdit(spot.field));
    }
    makeLabel(27, QStringLiteral("W"), 438, 64, 11);
    Label27->hide();
    // The defense caption is a link that switches "DEF" and "ERR".
    Label11->makeLink();
    Button1 = new TButton(this, QStringLiteral("Apply"), 776, 80, 41, 17);
    Button1->setEnabled(false);
    setDefaultButton(Button1);

    ListBox1 = new TListBox(this);
    ListBox1->setGeometry(8, 128, 721, 281);
    Button10 = new TButton(this, QStringLiteral("Remove"), 744, 128, 75, 25);
    Button2 = new TButton(this, QStringLiteral("Add Player"), 744, 160, 75, 25);
    Button11 = new TButton(this, QStringLiteral("Reorder Slots"), 744, 192, 75, 25);
    Button3 = new TButton(this, QStringLiteral("Player Switch"), 744, 224, 75, 25);
    Button4 = new TButton(this, QStringLiteral("Clear Line"), 744, 256, 75, 25);
    Button5 = new TButton(this, QStringLiteral("Clear All"), 744, 288, 75, 25);
    Button6 = new TButton(this, QStringLiteral("Load"), 744, 320, 75, 25);
    Button7 = new TButton(this, QStringLiteral("Save"), 744, 352, 75, 25);
    Button9 = new TButton(this, QStringLiteral("About"), 744, 384, 75, 25);
    // Apply is the default button; the others take Enter only with the focus.
    Button1->setDefault(false);

    OpenDialog1.title = QStringLiteral("Load a data file");
    SaveDialog1.title = QStringLiteral("Save a data file");
    for (TFileDialog* dialog : {&OpenDialog1, &SaveDialog1}) {
        dialog->filterName = QStringLiteral("ZUB dat files");
        dialog->filterPattern = QStringLiteral("*.dat");
        dialog->defaultExt = QStringLiteral("DAT");
    }
    SaveDialog1.fileName = QStringLiteral("Untitled");
}

void TForm1::setTabOrders() {
    // Tab order 0 to 37; the radio buttons move with the arrow keys.
    QWidget* order[] = {RadioButton1, MaskEdit1,  MaskEdit2,  MaskEdit3,  MaskEdit4,  MaskEdit5,
                        MaskEdit6,    MaskEdit7,  MaskEdit8,  MaskEdit9,  MaskEdit10, MaskEdit11,
                        MaskEdit12,   MaskEdit13, MaskEdit14, MaskEdit15, MaskEdit26, MaskEdit24,
                        MaskEdit16,   MaskEdit17, MaskEdit18, MaskEdit19, Button1,    MaskEdit20,
                        MaskEdit21,   MaskEdit22, MaskEdit23, Button8,    ListBox1,   Button10,
                        Button2,      Button11,   Button3,    Button4,    Button5,    Button6,
                        Button7,      Button9};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectHandlers() {
    for (TRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            // Only the button that became checked runs the handler.
            if (checked)
                bind(radio, &TForm1::RadioButton1Click);
        });
    connect(ListBox1, &TListBox::userSelected, this,
            [this] { bind(ListBox1, &TForm1::ListBox1Click); });
    connect(Label11, &TLabel::clicked, this, [this] { bind(Label11, &TForm1::Label11Click); });
    const std::pair<TButton*, void (TForm1::*)(QObject*)> buttons[] = {
        {Button1, &TForm1::Button1Click},   {Button8, &TForm1::Button8Click},
        {Button3, &TForm1::Button3Click},   {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click},   {Button6, &TForm1::Button6Click},
        {Button7, &TForm1::Button7Click},   {Button9, &TForm1::Button9Click},
        {Button2, &TForm1::Button2Click},   {Button10, &TForm1::Button10Click},
        {Button11, &TForm1::Button11Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, button = button, handler = handler] { bind(button, handler); });
}

PlayerType TForm1::playerType() const {
    if (RadioButton1->isChecked())
        return PlayerType::BatterStarting;
    if (RadioButton2->isChecked())
        return PlayerType::BatterBench;
    return PlayerType::Pitcher;
}

TMaskEdit* TForm1::maskEdit(int number) const {
    return findChild<TMaskEdit*>(QStringLiteral("MaskEdit%1").arg(number),
                                 Qt::FindDirectChildrenOnly);
}

TLabel* TForm1::label(int number) const {
    return findChild<TLabel*>(QStringLiteral("Label%1").arg(number), Qt::FindDirectChildrenOnly);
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
    return readTeamFile(ParamFile);
}

void TForm1::RadioButton1Click(QObject*) {
    for (const PlayerTypeStep& step : playerTypeSetup(playerType())) {
        switch (step.kind) {
        case PlayerTypeStep::Kind::Field:
            maskEdit(step.number)->setEnabled(step.on);
            maskEdit(step.number)->setFieldText({});
            break;
        case PlayerTypeStep::Kind::Caption:
            label(step.number)
                ->setCaption(QString::fromLatin1(step.caption.data(),
                                                 static_cast<int>(step.caption.size())));
            break;
        case PlayerTypeStep::Kind::Visible:
            label(step.number)->setVisible(step.on);
            // Only the caption shown names its field for a screen reader.
            label(step.number)->setBuddy(step.on ? MaskEdit12 : nullptr);
            break;
        }
    }
}

void TForm1::ListBox1Click(QObject*) {
    bool enabled = Button1->isEnabled();
    try {
        readPlayerLine(ListBox1->items(), ListBox1->itemIndex(), playerType(), m_fields, enabled);
    } catch (...) {
        Button1->setEnabled(enabled);
        throw;
    }
    Button1->setEnabled(enabled);
}

void TForm1::Label11Click(QObject*) {
    const std::string word = toggleDefense(ListBox1->items(), captionBytes(Label11));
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
    clearAllRoster(ListBox1->items(), captionBytes(Label11));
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
    LineStore lines = readTeamFile(OpenDialog1.fileName.toStdString());
    ListBox1->items().assign(std::move(lines));
    decodeHeader();
    ListBox1->setItemIndex(1);
    ListBox1Click(this);
}

void TForm1::Button7Click(QObject*) {
    if (SaveDialog1.initialDir.isEmpty())
        SaveDialog1.initialDir = StartDir;
    if (!SaveDialog1.execute(this))
        return;
    writeTeamFile(SaveDialog1.fileName.toStdString(), ListBox1->items().store());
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
