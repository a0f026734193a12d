// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "MaskedText.h"

#include "Cp1252.h"
#include "MaskPositions.h"

#include <algorithm>

namespace zub {

MaskedText::MaskedText(const std::string& mask) : m_mask(mask) {
    m_fillFromRight = forEachMaskPosition(mask, [&](MaskPosition p) {
        m_slots.push_back({p.kind, p.kind ? char(0) : p.fixed});
    });
}

std::string MaskedText::textWith(char empty) const {
    std::string out;
    out.reserve(m_slots.size());
    for (const Slot& s : m_slots)
        out += s.value ? s.value : empty;
    return out;
}

std::string MaskedText::fieldText() const {
    return textWith(' ');
}

std::string MaskedText::displayText() const {
    return textWith('_');
}

void MaskedText::setFieldText(const std::string& text) {
    // Cut the text at the mask's fixed characters, in order; each run of
    // editable positions takes the part that stands at its place.
    std::size_t from = 0;
    std::size_t slot = 0;
    while (slot <= m_slots.size()) {
        std::size_t runEnd = slot;
        while (runEnd < m_slots.size() && m_slots[runEnd].kind)
            ++runEnd;
        std::string part;
        if (runEnd < m_slots.size()) {
            const std::size_t cut = text.find(m_slots[runEnd].value, from);
            part = text.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
            from = cut == std::string::npos ? text.size() : cut + 1;
        } else {
            part = from < text.size() ? text.substr(from) : std::string();
            from = text.size();
        }
        const std::size_t runLength = runEnd - slot;
        if (part.size() > runLength)
            part =
                m_fillFromRight ? part.substr(part.size() - runLength) : part.substr(0, runLength);
        const std::size_t pad = runLength - part.size();
        for (std::size_t k = 0; k < runLength; ++k) {
            char c = 0;
            if (m_fillFromRight ? k >= pad : k < part.size())
                c = part[m_fillFromRight ? k - pad : k];
            m_slots[slot + k].value = (c == ' ' || c == '_') ? 0 : c;
        }
        if (runEnd >= m_slots.size())
            break;
        slot = runEnd + 1;
    }
}

bool MaskedText::isFixed(int position) const {
    return m_slots.at(static_cast<std::size_t>(position)).kind == 0;
}

bool MaskedText::isEmpty(int position) const {
    return m_slots.at(static_cast<std::size_t>(position)).value == 0;
}

bool MaskedText::isRequired(int position) const {
    return m_slots.at(static_cast<std::size_t>(position)).kind == 'A';
}

bool MaskedText::accepts(int position, char c) const {
    switch (m_slots.at(static_cast<std::size_t>(position)).kind) {
    case '9':
        return isDigit(c);
    case 'A':
    case 'a':
        return isLetterOrDigit(c);
    case 'c':
        // Any character, but no control character: neither the C0 ones nor
        // DEL nor the five bytes that Windows-1252 leaves undefined.
        return !isControlOrUndefined(c);
    default:
        return false;
    }
}

int MaskedText::firstEmptyRequired() const {
    for (int p = 0; p < width(); ++p)
        if (isRequired(p) && isEmpty(p))
            return p;
    return -1;
}

int MaskedText::nextEditable(int cursor) const {
    int p = cursor;
    while (p < width() && isFixed(p))
        ++p;
    return p;
}

int MaskedText::previousEditable(int cursor) const {
    int p = cursor - 1;
    while (p >= 0 && isFixed(p))
        --p;
    return p;
}

MaskedText::TypeResult MaskedText::type(int cursor, char c) {
    const int p = nextEditable(cursor);
    if (p < width() && accepts(p, c)) {
        // A typed space or "_" is an empty position, as it is when set.
        m_slots[static_cast<std::size_t>(p)].value = (c == ' ' || c == '_') ? 0 : c;
        return {true, nextEditable(p + 1)};
    }
    // A fixed character that the position refuses jumps past its place
    // ahead ("-" in a count moves to the code).
    for (int f = cursor; f < width(); ++f) {
        if (isFixed(f) && m_slots[static_cast<std::size_t>(f)].value == c)
            return {true, nextEditable(f + 1)};
    }
    return {false, cursor};
}

int MaskedText::backspace(int cursor) {
    const int p = previousEditable(cursor);
    if (p < 0)
        return cursor;
    m_slots[static_cast<std::size_t>(p)].value = 0;
    return p;
}

void MaskedText::erase(int from, int to) {
    for (int p = std::max(from, 0); p < std::min(to, width()); ++p)
        if (!isFixed(p))
            m_slots[static_cast<std::size_t>(p)].value = 0;
}

MaskedText::InsertResult MaskedText::insert(int from, int to, const std::string& text) {
    MaskedText work = *this;
    InsertResult result{0, 0, from};
    bool selectionGone = from >= to;
    for (const char c : text) {
        // Each character is tried on a copy, so a refused one leaves the
        // selection in place for the next.
        MaskedText trial = work;
        if (!selectionGone)
            trial.erase(from, to);
        const TypeResult r = trial.type(result.cursor, c);
        if (!r.accepted) {
            ++result.refused;
            continue;
        }
        work = std::move(trial);
        selectionGone = true;
        ++result.taken;
        result.cursor = r.cursor;
    }
    if (result.taken > 0)
        *this = std::move(work);
    return result;
}

int MaskedText::eraseKey(int from, int to, bool backward) {
    if (from < to) {
        erase(from, to);
        return from;
    }
    if (backward)
        return backspace(from);
    erase(from, from + 1);
    return from;
}

} // namespace zub
