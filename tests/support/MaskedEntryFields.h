// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The 25 entry fields as bare masked engines, made from the layout table and
// bound into an EntryFields set, the way the window binds its widgets.

#include "EntryFields.h"
#include "EntryLayout.h"
#include "MaskedText.h"
#include "PlayerFields.h"

#include <deque>
#include <map>
#include <string>

namespace zub::test {

class MaskedEntryFields {
public:
    MaskedEntryFields() {
        for (const FieldLayout& row : kEntryLayout) {
            m_engines.emplace_back(std::string(row.mask));
            fields.bind(row.number, m_engines.back());
        }
    }
    MaskedEntryFields(const MaskedEntryFields&) = delete;
    MaskedEntryFields& operator=(const MaskedEntryFields&) = delete;

    std::string text(int number) const { return fields[number].fieldText(); }
    void set(int number, const std::string& text) { fields[number].setFieldText(text); }

    // Puts a recognisable old value into every player field, so that a test
    // can tell which fields a command touched.
    void fillOld() {
        for (int number : kPlayerFieldNumbers)
            set(number, oldText(number));
    }
    static std::string oldText(int number) {
        const FieldLayout& row = fieldLayout(number);
        return row.mask == kGamPMask ? "999-Z" : std::string(row.emptyText.size(), 'Q');
    }

    std::map<int, std::string> playerTexts() const {
        std::map<int, std::string> out;
        for (int number : kPlayerFieldNumbers)
            out[number] = text(number);
        return out;
    }

    EntryFields fields;

private:
    std::deque<MaskedText> m_engines; // a deque keeps the bound addresses stable
};

} // namespace zub::test
