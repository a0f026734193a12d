// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The main window: the Player Type, the team header, one row of entry fields,
// the roster list and the command buttons.
//
// How an event reaches the document: a click or key on a control runs one
// handler of TForm1 (Button1Click, ListBox1Click, ...) through
// TApplication::run, which catches any error and shows the error box. The
// handler reads the controls it needs (the roster lines of ListBox1, the
// selected index, the checked Player Type, the entry fields) and hands them
// to one function of commands/, entry/ or roster/, which does the work on the
// lines and fields; the list view and the fields show the result at once,
// since they hold the only copy. Values set by program fire no handler; only
// the user's own actions do.
//
// Ctrl+Z takes back the last change to the roster, Ctrl+Shift+Z and Ctrl+Y
// put it again (RosterHistory, fed by HistoryWatcher); they are keys of the
// window, not controls.

#include "EntryFields.h"
#include "HistoryWatcher.h"
#include "LineStore.h"
#include "PlayerType.h"
#include "RosterHistory.h"
#include "TControls.h"
#include "TFileDialog.h"
#include "TForm.h"
#include "TListBox.h"
#include "TMaskEdit.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zub {

class TeamFileReadAhead;

class TForm1 : public TForm {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program's name,
    // as they came; they name the team file to open. `readAhead` is the read
    // of that file begun before the toolkit started (readParamFileAhead), or
    // none; start-up reads the file itself if it reads another.
    TForm1(std::vector<std::string> arguments, std::unique_ptr<TeamFileReadAhead> readAhead,
           QWidget* parent = nullptr);
    ~TForm1() override;

    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TLabel* Label17;
    TMaskEdit* MaskEdit1;
    TMaskEdit* MaskEdit2;
    TMaskEdit* MaskEdit3;
    TMaskEdit* MaskEdit4;
    TMaskEdit* MaskEdit5;
    TMaskEdit* MaskEdit6;
    TMaskEdit* MaskEdit7;
    TMaskEdit* MaskEdit8;
    TMaskEdit* MaskEdit9;
    TMaskEdit* MaskEdit10;
    TMaskEdit* MaskEdit11;
    TMaskEdit* MaskEdit12;
    TMaskEdit* MaskEdit13;
    TMaskEdit* MaskEdit14;
    TMaskEdit* MaskEdit15;
    TMaskEdit* MaskEdit16;
    TMaskEdit* MaskEdit17;
    TMaskEdit* MaskEdit18;
    TLabel* Label18;
    TMaskEdit* MaskEdit19;
    TLabel* Label19;
    TLabel* Label20;
    TLabel* Label21;
    TLabel* Label22;
    TMaskEdit* MaskEdit20;
    TMaskEdit* MaskEdit21;
    TMaskEdit* MaskEdit22;
    TMaskEdit* MaskEdit23;
    TLabel* Label23;
    TMaskEdit* MaskEdit24;
    TLabel* Label24;
    TButton* Button1;
    TListBox* ListBox1;
    TButton* Button3;
    TButton* Button4;
    TButton* Button5;
    TButton* Button6;
    TButton* Button7;
    TMaskEdit* MaskEdit26;
    TLabel* Label26;
    TLabel* Label27;
    TButton* Button8;
    TFileDialog OpenDialog1{TFileDialog::Kind::Open};
    TFileDialog SaveDialog1{TFileDialog::Kind::Save};
    TButton* Button9;
    TButton* Button2;
    TButton* Button10;
    TButton* Button11;

    void FormCreate(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void ListBox1Click(QObject* Sender);
    void Label11Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button8Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Button9Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button11Click(QObject* Sender);

    // The folder the file dialogs first open in; set only when no file is named.
    QString StartDir;
    // The team file named on the command line, as bytes; empty when none.
    std::string ParamFile;

    // The entry fields by number, for the commands.
    EntryFields& fields() { return m_fields; }
    PlayerType playerType() const;
    TMaskEdit* maskEdit(int number) const;
    TLabel* label(int number) const;
    RosterHistory& history() { return *m_history; }

private:
    // Builds the window (ttHomeControls.cpp): the controls, the Tab order
    // (kHomeTabOrder), then the wiring of controls and keys to handlers.
    void createControls();
    void setTabOrders();
    void connectHandlers();
    // Runs a handler through the application's runner.
    template <typename Handler> void bind(QObject* sender, Handler handler);
    void decodeHeader();
    // A roster that Load read, shown as Load shows it: its header decoded,
    // its first player selected.
    void showLoaded(LineStore lines);
    // Load of a statistics table: the team chosen from those it holds (the
    // Choose a Team dialog when there are several) built with the tables
    // beside it, and a box that says what was built.
    void loadStatistics(const std::string& name);
    // The team file named on the command line, read now or taken from the
    // read begun before the window was built.
    LineStore readParamFile();
    void emptyAllFields();
    // Starts the edit history on the roster as start-up left it, with its keys.
    void createHistory();
    RosterHistory::WindowState historyState() const;
    void showHistoryState(const RosterHistory::WindowState& state, bool rewritesTeamHeader);
    // The typing a step took in is no longer typing for the undo key to
    // restore: the key takes the step back.
    void stepRecorded(QObject* origin);
    void undoKey();
    void redoKey();

    std::vector<std::string> m_arguments;
    std::unique_ptr<TeamFileReadAhead> m_readAhead;
    EntryFields m_fields;
    std::unique_ptr<RosterHistory> m_history;
    std::unique_ptr<HistoryWatcher> m_historyWatcher;
};

extern TForm1* Form1;

} // namespace zub
