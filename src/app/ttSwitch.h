// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The Switch Player dialog: two slot numbers, "Switch" or "Cancel". It holds
// no data of its own; the numbers are the texts of its two fields.

#include "TControls.h"
#include "TForm.h"
#include "TMaskEdit.h"

namespace zub {

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    TLabel* Label1;
    TMaskEdit* MaskEdit1;
    TMaskEdit* MaskEdit2;
    TLabel* Label2;
    TButton* Button1;
    TButton* Button2;

    void Button2Click(QObject* Sender);

private:
    void createControls();
};

extern TForm2* Form2;

} // namespace zub
