// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// How the main window is built: its controls where they stand, with the
// captions and texts they start with, the file dialogs' settings, the Tab
// order, and the wiring of each control and key to its handler.
#include "ttHome.h"

#include "AppIcon.h"
#include "EntryLayout.h"
#include "HistoryKeys.h"
#include "TApplication.h"
#include "ttHomeTabOrder.h"

#include <QShortcut>

#include <iterator>
#include <utility>

namespace zub {

namespace {

// Where an entry field and its label stand. The label is the one the field's
// row names for a batter (kEntryLayout).
struct FieldSpot {
    int field;
    int labelLeft;
    int labelWidth;
    int fieldLeft;
    int fieldWidth;
};

// The team header, labels and fields on one line at top 16.
constexpr FieldSpot kHeaderRow[] = {
    {20, 328, 12, 344, 17},
    {21, 384, 16, 408, 17},
    {22, 440, 22, 480, 33},
    {23, 520, 55, 592, 81},
};

// The entry row, labels at top 64 over fields at top 80.
constexpr FieldSpot kEntryRow[] = {
    {1, 8, 18, 8, 19},      {2, 36, 28, 36, 115},   {3, 160, 14, 160, 25},  {4, 192, 8, 192, 25},
    {5, 224, 13, 224, 25},  {6, 256, 13, 256, 25},  {7, 288, 16, 288, 25},  {8, 320, 14, 320, 25},
    {9, 352, 15, 352, 25},  {10, 384, 18, 384, 25}, {11, 416, 7, 416, 13},  {12, 438, 21, 437, 25},
    {13, 471, 14, 470, 25}, {14, 503, 14, 502, 25}, {15, 535, 8, 534, 25},  {26, 567, 14, 566, 25},
    {24, 597, 15, 597, 13}, {16, 618, 32, 618, 34}, {17, 658, 32, 658, 34}, {18, 698, 32, 698, 34},
    {19, 738, 32, 738, 34},
};

// The command buttons in the column right of the list, top to bottom.
struct CommandButton {
    TButton* TForm1::*button;
    const char* caption;
    int top;
    void (TForm1::*click)(QObject*);
};

constexpr CommandButton kCommandColumn[] = {
    {&TForm1::Button10, "Remove", 128, &TForm1::Button10Click},
    {&TForm1::Button2, "Add Player", 160, &TForm1::Button2Click},
    {&TForm1::Button11, "Reorder Slots", 192, &TForm1::Button11Click},
    {&TForm1::Button3, "Player Switch", 224, &TForm1::Button3Click},
    {&TForm1::Button4, "Clear Line", 256, &TForm1::Button4Click},
    {&TForm1::Button5, "Clear All", 288, &TForm1::Button5Click},
    {&TForm1::Button6, "Load", 320, &TForm1::Button6Click},
    {&TForm1::Button7, "Save", 352, &TForm1::Button7Click},
    {&TForm1::Button9, "About", 384, &TForm1::Button9Click},
};

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// The caption a field's label starts with, before start-up applies the
// Player Type ("G" becomes "Gam" then).
QString initialCaption(const FieldLayout& row) {
    return row.number == 15 ? QStringLiteral("G") : latin1(row.batterCaption);
}

} // namespace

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
    auto makeLabel = [&](int number, const QString& caption, int left, int top, int width) {
        auto* label = new TLabel(this, caption, left, top, width, 13);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        return *labels[number] = label;
    };
    // Each label, then its field, which a screen reader names by the label.
    auto makeRow = [&](const auto& spots, int labelTop, int fieldTop) {
        for (const FieldSpot& spot : spots) {
            const FieldLayout& row = fieldLayout(spot.field);
            TLabel* label = makeLabel(row.batterLabel, initialCaption(row), spot.labelLeft,
                                      labelTop, spot.labelWidth);
            auto* field = new TMaskEdit(std::string(row.mask), this);
            field->setGeometry(spot.fieldLeft, fieldTop, spot.fieldWidth, 21);
            field->setObjectName(QStringLiteral("MaskEdit%1").arg(row.number));
            *edits[row.number] = field;
            m_fields.bind(row.number, *field);
            label->setBuddy(field);
        }
    };

    makeRow(kHeaderRow, 16, 16);
    Button8 = new TButton(this, QStringLiteral("Apply"), 680, 24, 41, 17);

    makeRow(kEntryRow, 64, 80);
    makeLabel(27, QStringLiteral("W"), 438, 64, 11);
    Label27->hide();
    // The defense caption is a link that switches "DEF" and "ERR".
    Label11->makeLink();
    Button1 = new TButton(this, QStringLiteral("Apply"), 776, 80, 41, 17);
    Button1->setEnabled(false);
    setDefaultButton(Button1);

    ListBox1 = new TListBox(this);
    ListBox1->setGeometry(8, 128, 721, 281);
    for (const CommandButton& command : kCommandColumn)
        this->*command.button =
            new TButton(this, QString::fromLatin1(command.caption), 744, command.top, 75, 25);
    // Enter reaches Apply through the window (setDefaultButton above), not
    // through Qt's default button, which only a dialog has; every button,
    // Apply too, takes Enter itself while it has the focus.

    OpenDialog1.title = QStringLiteral("Load a data file");
    SaveDialog1.title = QStringLiteral("Save a data file");
    for (TFileDialog* dialog : {&OpenDialog1, &SaveDialog1})
        dialog->fileTypes = {
            {QStringLiteral("ZUB dat files"), QStringLiteral("*.dat"), QStringLiteral("DAT")},
            {QStringLiteral("Spreadsheet"), QStringLiteral("*.csv"), QStringLiteral("csv")}};
    SaveDialog1.fileName = QStringLiteral("Untitled");

    setTabOrders();
    connectHandlers();
}

void TForm1::setTabOrders() {
    for (std::size_t i = 1; i < std::size(kHomeTabOrder); ++i)
        setTabOrder(kHomeTabOrder[i - 1].control(*this), kHomeTabOrder[i].control(*this));
}

template <typename Handler> void TForm1::bind(QObject* sender, Handler handler) {
    TApplication::run([this, sender, handler] { (this->*handler)(sender); }, sender);
}

// Only what the user does reaches a handler: the controls are wired once
// every initial value is set.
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
    std::pair<TButton*, void (TForm1::*)(QObject*)> buttons[] = {
        {Button1, &TForm1::Button1Click},
        {Button8, &TForm1::Button8Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, button = button, handler = handler] { bind(button, handler); });
    for (const CommandButton& command : kCommandColumn)
        connect(this->*command.button, &QPushButton::clicked, this,
                [this, button = this->*command.button, handler = command.click] {
                    bind(button, handler);
                });

    // Keys of this window only: the modal windows over it take none of them.
    // They move through the history's steps and begin none of their own.
    auto* undo = new QShortcut(this);
    undo->setKeys(undoKeys());
    connect(undo, &QShortcut::activated, this,
            [this] { TApplication::runUnwatched([this] { undoKey(); }); });
    auto* redo = new QShortcut(this);
    redo->setKeys(redoKeys());
    connect(redo, &QShortcut::activated, this,
            [this] { TApplication::runUnwatched([this] { redoKey(); }); });
}

TMaskEdit* TForm1::maskEdit(int number) const {
    return findChild<TMaskEdit*>(QStringLiteral("MaskEdit%1").arg(number),
                                 Qt::FindDirectChildrenOnly);
}

TLabel* TForm1::label(int number) const {
    return findChild<TLabel*>(QStringLiteral("Label%1").arg(number), Qt::FindDirectChildrenOnly);
}

} // namespace zub
