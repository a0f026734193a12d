// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The masked-text engine under every mask of the entry fields and of the
// Switch Player dialog: typing, typing over a selection, pasting, Backspace,
// Delete and setting the text, in any order. After every step the field
// keeps its width and its fixed characters, shows "_" exactly where it reads
// a space, and reads back what it was set to by the rule of the masks.
//
// The input: the mask's number, then steps, each a kind and its arguments.

#include "EntryLayout.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "MaskedText.h"
#include "PlayerSwitch.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zub::MaskedText;

const std::vector<std::string>& masks() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out{zub::kSlotNumberMask};
        for (const zub::FieldLayout& row : zub::kEntryLayout)
            if (std::find(out.begin(), out.end(), row.mask) == out.end())
                out.emplace_back(row.mask);
        return out;
    }();
    return all;
}

// A position's character as the field reads it: a space when empty.
bool isEmptyChar(char c) {
    // The engine keeps an empty position as 0, so a NUL set into a field
    // empties it like a space; no roster line holds a NUL.
    return c == ' ' || c == '_' || c == '\0';
}

// Setting a text by the masks' rule: the text is cut at the mask's fixed
// characters in order (at the first of each that follows), and each run of
// editable positions takes the last characters of its part, right-aligned
// (every mask here begins with "!"); a space or "_" is an empty position.
std::string modelSet(const MaskedText& field, const std::string& fixedText,
                     const std::string& text) {
    std::string out = fixedText;
    std::size_t from = 0;
    int p = 0;
    while (p <= field.width()) {
        int runEnd = p;
        while (runEnd < field.width() && !field.isFixed(runEnd))
            ++runEnd;
        std::string part;
        if (runEnd < field.width()) {
            const std::size_t cut = std::min(text.size(), text.find(fixedText[runEnd], from));
            part = text.substr(std::min(from, text.size()), cut - std::min(from, cut));
            from = cut + 1;
        } else if (from < text.size()) {
            part = text.substr(from);
        }
        for (int k = runEnd - 1, q = static_cast<int>(part.size()) - 1; k >= p; --k, --q) {
            const char c = q >= 0 ? part[static_cast<std::size_t>(q)] : ' ';
            out[static_cast<std::size_t>(k)] = isEmptyChar(c) ? ' ' : c;
        }
        p = runEnd + 1;
    }
    return out;
}

void checkInvariants(const MaskedText& field, int width, const std::string& fixedText) {
    FUZZ_CHECK(field.width() == width);
    const std::string text = field.fieldText();
    const std::string shown = field.displayText();
    FUZZ_CHECK(static_cast<int>(text.size()) == width);
    FUZZ_CHECK(static_cast<int>(shown.size()) == width);
    int firstEmptyRequired = -1;
    for (int p = 0; p < width; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (field.isFixed(p)) {
            FUZZ_CHECK(text[i] == fixedText[i] && shown[i] == fixedText[i]);
            continue;
        }
        if (field.isEmpty(p)) {
            FUZZ_CHECK(text[i] == ' ' && shown[i] == '_');
            if (field.isRequired(p) && firstEmptyRequired < 0)
                firstEmptyRequired = p;
        } else {
            FUZZ_CHECK(!isEmptyChar(text[i]) && shown[i] == text[i]);
        }
    }
    FUZZ_CHECK(field.firstEmptyRequired() == firstEmptyRequired);
    // What the field reads, set again, reads the same.
    MaskedText again = field;
    again.setFieldText(text);
    FUZZ_CHECK(again.fieldText() == text);
}

// Positions before `from` are untouched, and every position that typing
// changed holds a character its mask accepts.
void checkTyped(const MaskedText& before, const MaskedText& after, int from) {
    const std::string was = before.fieldText();
    const std::string now = after.fieldText();
    for (int p = 0; p < after.width(); ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (p < from)
            FUZZ_CHECK(now[i] == was[i] && after.isEmpty(p) == before.isEmpty(p));
        else if (!after.isEmpty(p) && now[i] != was[i])
            FUZZ_CHECK(after.accepts(p, now[i]));
    }
}

// Only editable positions in [from, to) were emptied; the rest is as it was.
void checkErased(const MaskedText& before, const MaskedText& after, int from, int to) {
    for (int p = 0; p < after.width(); ++p) {
        if (p >= from && p < to && !after.isFixed(p))
            FUZZ_CHECK(after.isEmpty(p));
        else
            FUZZ_CHECK(after.isEmpty(p) == before.isEmpty(p) &&
                       after.fieldText()[static_cast<std::size_t>(p)] ==
                           before.fieldText()[static_cast<std::size_t>(p)]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::string& mask = masks()[static_cast<std::size_t>(input.below(masks().size()))];
    MaskedText field(mask);
    const int width = field.width();
    const std::string fixedText = field.fieldText(); // a new field is empty
    int cursor = 0;

    while (!input.done()) {
        const MaskedText before = field;
        // A selection within the text, from <= to, as the line edit gives it.
        const auto selection = [&](bool any) {
            int from = input.below(width + 1);
            int to = any ? input.below(width + 1) : from;
            if (from > to)
                std::swap(from, to);
            return std::pair{from, to};
        };
        switch (input.below(7)) {
        case 0:   // typing one character
        case 1:   // over a selection
        case 2: { // a paste, at the cursor or over a selection
            const int kind = input.below(3);
            const auto [from, to] = selection(kind != 0);
            const std::string text =
                kind == 2 ? input.text(32) : std::string(1, static_cast<char>(input.byte()));
            const MaskedText::InsertResult r = field.insert(from, to, text);
            FUZZ_CHECK(r.taken + r.refused == static_cast<int>(text.size()));
            FUZZ_CHECK(r.cursor >= from && r.cursor <= width);
            if (r.taken == 0)
                FUZZ_CHECK(field.displayText() == before.displayText() && r.cursor == from);
            checkTyped(before, field, from);
            cursor = r.cursor;
            break;
        }
        case 3:   // Backspace
        case 4: { // Delete
            const bool backward = input.byte() & 1;
            const auto [from, to] = selection(input.byte() & 1);
            cursor = field.eraseKey(from, to, backward);
            if (from < to) {
                FUZZ_CHECK(cursor == from);
                checkErased(before, field, from, to);
            } else if (backward) {
                const int p = before.previousEditable(from);
                FUZZ_CHECK(cursor == (p < 0 ? from : p));
                checkErased(before, field, p < 0 ? from : p, p < 0 ? from : p + 1);
            } else {
                FUZZ_CHECK(cursor == from);
                checkErased(before, field, from, from + 1);
            }
            break;
        }
        case 5: { // the program sets the text: full width, empty, any length
            const int kind = input.below(3);
            std::string text = kind == 1 ? std::string() : input.text(2 * width + 2);
            if (kind == 0)
                text.resize(static_cast<std::size_t>(width), ' ');
            field.setFieldText(text);
            FUZZ_CHECK(field.fieldText() == modelSet(field, fixedText, text));
            cursor = 0;
            break;
        }
        case 6: { // moving the cursor over fixed characters
            const int from = input.below(width + 1);
            const int next = field.nextEditable(from);
            const int previous = field.previousEditable(from);
            FUZZ_CHECK(next >= from && next <= width && (next == width || !field.isFixed(next)));
            FUZZ_CHECK(previous < from && previous >= -1 &&
                       (previous == -1 || !field.isFixed(previous)));
            cursor = input.byte() & 1 ? next : std::max(previous, 0);
            break;
        }
        }
        FUZZ_CHECK(cursor >= 0 && cursor <= width);
        checkInvariants(field, width, fixedText);
    }
    return 0;
}
