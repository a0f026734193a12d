// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the editor's commands need of an entry field: its full-width text and
// a way to set it. A masked field on screen and a bare engine in a test both
// answer to it, so the commands never see a widget. The names stay clear of
// QLineEdit's text()/setText(), which return and take a QString.

#include <string>

namespace zub {

class TextField {
public:
    virtual ~TextField() = default;
    // Always the field's full width; an empty position reads as a space.
    virtual std::string fieldText() const = 0;
    // The empty text, or a text of the field's full width.
    virtual void setFieldText(const std::string& text) = 0;
};

} // namespace zub
