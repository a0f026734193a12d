// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The 21 player fields and the four team header fields, by their numbers
// (MaskEdit1 to MaskEdit24 and MaskEdit26; there is no 25). The commands take
// this set; on screen each slot is a masked field, in tests a bare engine.

#include "TextField.h"

#include <array>
#include <stdexcept>

namespace zub {

class EntryFields {
public:
    static constexpr int kLast = 26;

    void bind(int number, TextField& field) { m_fields.at(checked(number)) = &field; }
    TextField& operator[](int number) const {
        TextField* f = m_fields.at(checked(number));
        if (!f)
            throw std::logic_error("entry field " + std::to_string(number) + " is not bound");
        return *f;
    }

private:
    static std::size_t checked(int number) {
        if (number < 1 || number > kLast || number == 25)
            throw std::out_of_range("no entry field " + std::to_string(number));
        return static_cast<std::size_t>(number);
    }
    std::array<TextField*, kLast + 1> m_fields{};
};

} // namespace zub
