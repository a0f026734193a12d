// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineCompare.h"

#include "DiffText.h"
#include "QuotedInput.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace zub {

namespace {

constexpr std::string_view kArrow = " \u2192 ";

// The part of characters first..last (from 1) that a line reaches.
struct Cut {
    std::string_view bytes;
    bool whole = false;
};

Cut cutOf(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first)
        return {};
    const std::size_t end = std::min(line.size(), last);
    return {line.substr(first - 1, end - first + 1), line.size() >= last};
}

// A long run that differs is shown in part; the comparison takes it all.
std::string quotedPart(std::string_view bytes) {
    return quotedBytes(bytes, kMostShown);
}

// A value as its text without the padding, "(blank)" when there is none;
// in quotes when only the padding tells the two apart or the line cuts the
// value short; "(none)" for a value the line does not reach at all.
std::pair<std::string, std::string> shownValues(Cut x, Cut y) {
    const bool quote = x.whole && y.whole && trimmed(x.bytes) == trimmed(y.bytes);
    const auto shown = [quote](Cut cut) {
        if (!cut.whole)
            return cut.bytes.empty() ? std::string("(none)") : quotedPart(cut.bytes);
        if (quote)
            return quotedPart(cut.bytes);
        const std::string_view text = trimmed(cut.bytes);
        return text.empty() ? std::string("(blank)") : bareBytes(text);
    };
    return {shown(x), shown(y)};
}

int byteAt(std::string_view line, std::size_t position) {
    return position <= line.size() ? static_cast<unsigned char>(line[position - 1]) : -1;
}

// Characters the layout names no value for, first..last (last may be past
// both lines): as bytes, the run from the first to the last that differs.
void compareBytes(std::string_view x, std::string_view y, std::size_t first, std::size_t last,
                  std::vector<std::string>& parts) {
    last = std::min(last, std::max(x.size(), y.size()));
    // Spaces where the other line has ended: its length says so.
    const std::string_view longer = x.size() > y.size() ? x : y;
    const std::size_t shorter = std::min(x.size(), y.size());
    if (first > shorter && last >= first &&
        longer.substr(first - 1, last - first + 1).find_first_not_of(' ') == std::string_view::npos)
        return;
    std::size_t from = first;
    while (from <= last && byteAt(x, from) == byteAt(y, from))
        ++from;
    if (from > last)
        return;
    std::size_t to = last;
    while (byteAt(x, to) == byteAt(y, to))
        --to;
    const auto shown = [&](std::string_view line) {
        const Cut cut = cutOf(line, from, to);
        return cut.bytes.empty() ? std::string("(none)") : quotedPart(cut.bytes);
    };
    std::string place = from == to ? "byte " + std::to_string(from)
                                   : "bytes " + std::to_string(from) + "-" + std::to_string(to);
    parts.push_back(place + " " + shown(x) + std::string(kArrow) + shown(y));
}

} // namespace

std::string lineBytes(const TeamText& text, std::size_t i) {
    const DiffLayout& layout = diffLayout();
    const std::string_view line = text.line(i);
    const bool known =
        text.kind(i) == LineKind::FirstLine ||
        (text.kind(i) == LineKind::Header && layout.section(firstWordOf(line))) ||
        (isPlayer(text.kind(i)) && layout.numbered(line) && !trimmed(layout.nameIn(line)).empty());
    if (known || trimmed(line.substr(std::min(line.size(), layout.slotWidth))).empty())
        return {};
    return " " + quotedBytes(line, kMostShown);
}

std::string_view lineEndName(std::string_view end) {
    if (end == "\r\n")
        return "CR LF";
    if (end == "\r")
        return "CR";
    if (end == "\n")
        return "LF";
    return "none";
}

std::string subjectOf(const TeamText& text, std::size_t i) {
    const DiffLayout& layout = diffLayout();
    const std::string_view line = text.line(i);
    switch (text.kind(i)) {
    case LineKind::Batter:
    case LineKind::Pitcher:
        if (!layout.numbered(line))
            return "unnumbered line";
        if (const std::string_view name = trimmed(layout.nameIn(line)); !name.empty())
            return bareBytes(name);
        return "slot " + bareBytes(layout.slotIn(line));
    case LineKind::FirstLine:
        return "team header";
    case LineKind::Header:
        break;
    }
    return bareBytes(firstWordOf(line));
}

std::string lineChanges(const TeamText& a, std::size_t i, const TeamText& b, std::size_t j,
                        const PairPlace& place) {
    const std::string_view x = a.line(i);
    const std::string_view y = b.line(j);
    const std::string_view endX = a.lineEnd(i);
    const std::string_view endY = b.lineEnd(j);
    if (x == y && endX == endY && !place.outOfOrder)
        return {};
    const DiffLayout& layout = diffLayout();
    const LineKind kind = b.kind(j);
    std::vector<std::string> parts;
    std::size_t from = 1;
    bool slotMoved = false;
    if (isPlayer(kind)) {
        const Cut slotX = cutOf(x, 1, layout.slotWidth);
        const Cut slotY = cutOf(y, 1, layout.slotWidth);
        slotMoved = slotX.bytes != slotY.bytes;
        if (slotMoved) {
            const auto [fromSlot, toSlot] = shownValues(slotX, slotY);
            parts.push_back("moved from slot " + fromSlot + " to " + toSlot);
        }
        from = layout.slotWidth + 1;
    }
    // Lines added or left around a line may give it its old number.
    if (place.outOfOrder && !slotMoved)
        parts.push_back(place.lineA == place.lineB
                            ? "moved among the lines around it"
                            : "moved from line " + std::to_string(place.lineA) + " to " +
                                  std::to_string(place.lineB));
    for (const DiffColumns& column : layout.columns(kind, firstWordOf(y))) {
        if (column.first > from)
            compareBytes(x, y, from, column.first - 1, parts);
        const Cut valueX = cutOf(x, column.first, column.last);
        const Cut valueY = cutOf(y, column.first, column.last);
        if (valueX.bytes != valueY.bytes) {
            const auto [was, is] = shownValues(valueX, valueY);
            parts.push_back(column.caption + " " + was + std::string(kArrow) + is);
        }
        from = column.last + 1;
    }
    compareBytes(x, y, from, std::numeric_limits<std::size_t>::max(), parts);
    if (x.size() != y.size())
        parts.push_back("length " + std::to_string(x.size()) + std::string(kArrow) +
                        std::to_string(y.size()));
    if (endX != endY)
        parts.push_back("line end " + std::string(lineEndName(endX)) + std::string(kArrow) +
                        std::string(lineEndName(endY)));

    if (parts.empty())
        return {};
    std::string message = subjectOf(b, j) + ": ";
    for (std::size_t k = 0; k < parts.size(); ++k)
        message += (k > 0 ? ", " : "") + parts[k];
    return message;
}

} // namespace zub
