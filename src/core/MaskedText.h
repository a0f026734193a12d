// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The masked-text engine behind every entry field, free of any widget.
//
// The mask is read as MaskPositions.h says, and a letter or digit is one as
// Cp1252.h's table says (isLetterOrDigit). The engine holds one character
// per position, or nothing for an empty one; that is the whole state of a
// field.

#include "TextField.h"

#include <string>
#include <vector>

namespace zub {

class MaskedText : public TextField {
public:
    explicit MaskedText(const std::string& mask);

    const std::string& mask() const { return m_mask; }
    int width() const { return static_cast<int>(m_slots.size()); }

    // Full width; an empty position reads as a space, a fixed one as itself.
    std::string fieldText() const override;
    // The empty text empties every position; otherwise each run of editable
    // positions between fixed characters takes its part of the text (right-
    // aligned under "!"); a space or "_" leaves a position empty.
    void setFieldText(const std::string& text) override;
    // What the field shows: "_" for an empty position.
    std::string displayText() const;

    bool isFixed(int position) const;
    bool isEmpty(int position) const;
    bool isRequired(int position) const;
    // Whether typing `c` into the editable position is allowed.
    bool accepts(int position, char c) const;
    // The first required position that is empty, or -1.
    int firstEmptyRequired() const;

    // Typing at a cursor (0..width). The character goes into the position at
    // the cursor (passing over a fixed one) and the cursor moves on; a space
    // or "_" that a "c" position takes leaves it empty. A fixed character that
    // the position refuses, typed before its place, moves the cursor past it.
    // Refused characters, and any typing at the end, change nothing.
    struct TypeResult {
        bool accepted;
        int cursor;
    };
    TypeResult type(int cursor, char c);
    // Empties the editable position before the cursor; returns the new cursor.
    int backspace(int cursor);
    // Empties every editable position in [from, to).
    void erase(int from, int to);

    // Text typed or pasted over the selection [from, to), or at the cursor
    // when from == to: each character is typed in turn, a refused one is
    // skipped, and the first one taken empties the selection first. Nothing
    // changes when no character is taken.
    struct InsertResult {
        int taken;
        int refused;
        int cursor;
    };
    InsertResult insert(int from, int to, const std::string& text);
    // Backspace (backward) or Delete: empties the selection [from, to), or
    // with none the position before or at the cursor; returns the new cursor.
    int eraseKey(int from, int to, bool backward);
    // The next and previous editable position from a cursor, for moving.
    int nextEditable(int cursor) const;
    int previousEditable(int cursor) const;

private:
    struct Slot {
        char kind;  // '9', 'A', 'a', 'c', or 0 for a fixed character
        char value; // the character, or 0 when empty (fixed: the character)
    };

    // Every position's character, `empty` for an empty one.
    std::string textWith(char empty) const;

    std::string m_mask;
    bool m_fillFromRight = false;
    std::vector<Slot> m_slots;
};

} // namespace zub
