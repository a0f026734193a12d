// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The Choose a Team dialog: the teams of a statistics table, one line each,
// under a field whose words narrow the list; "OK" (or Enter) takes the
// highlighted team, "Cancel" (or Escape) none. The arrow keys move in the
// list while the focus stays in the field.

#include "TControls.h"
#include "TForm.h"
#include "TListBox.h"
#include "TeamChoiceList.h"

#include <vector>

namespace zub {

class TForm4 : public TForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    TLabel* Label1;
    TEdit* Edit1;
    TListBox* ListBox1;
    TButton* Button1;
    TButton* Button2;

    // Lists the teams, all of them, the first highlighted, the field empty
    // and focused.
    void setTeams(std::vector<TeamChoiceLine> teams);
    // The highlighted team; none when the filter keeps no line.
    const TeamKey* chosen() const;

    void Edit1Change(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void showFiltered();

    std::vector<TeamChoiceLine> m_teams;
    // The indexes in m_teams of the lines the list shows.
    std::vector<std::size_t> m_shown;
};

} // namespace zub
