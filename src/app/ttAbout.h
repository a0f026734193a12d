// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The About box: name, version, build date and two credit lines. A click
// anywhere on it closes it, and so does Escape.

#include "TControls.h"
#include "TForm.h"

#include <QLabel>

namespace zub {

class TForm3 : public TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TImage* Image1;

    void FormClick(QObject* Sender);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
};

extern TForm3* Form3;

} // namespace zub
