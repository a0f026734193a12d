// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A row of a team's table as a roster line.
#include "QuotedInput.h"
#include "TeamCsvColumns.h"
#include "TeamCsvRow.h"
#include "TeamTextSplitter.h"
#include "Utf8.h"

#include <algorithm>
#include <cstring>

namespace zub {

using namespace teamcsv;

namespace {

// ---- A row's values as a line (reading) ----

bool holdsLineEndOrNul(std::string_view bytes) {
    // A line end inside a value would make two roster lines of one row.
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// One row's fields, with the checks that turn them into bytes of a line; each failure is thrown as
// a CsvError that names the row and column. The row and the file name are borrowed, so both must
// outlive the reader. The index is not checked: the row must have all the table's columns.
class RowReader {
public:
    RowReader(std::span<const std::string_view> row, const std::string& fileName,
              std::size_t rowNumber)
        : m_row(row), m_fileName(fileName), m_rowNumber(rowNumber) {}

    // The field without the spaces a spreadsheet may have put around it.
    std::string_view value(std::size_t column) const {
        const std::string_view field = m_row[column];
        if (field.empty() || (field.front() != ' ' && field.back() != ' '))
            return field;
        return trimmed(field);
    }

    [[noreturn]] void fail(std::size_t column, const std::string& text) const {
        // Columns count from 0 here and from 1 in the error.
        throw CsvError(m_fileName, m_rowNumber, column + 1, text);
    }
    [[noreturn]] void failValue(std::size_t column, const std::string& text) const {
        fail(column, std::string(kHeader[column]) + " " + quotedInput(value(column)) + " " + text);
    }

    // The value's Windows-1252 bytes: the value itself when it is ASCII (as
    // nearly every value is), else turned into `scratch`.
    std::string_view bytes(std::size_t column, std::string& scratch) const {
        // The view returned points into the row or into `scratch`, so it holds only until
        // `scratch` is used again.
        std::string_view out = value(column);
        if (!isAscii(out)) {
            scratch.clear();
            if (!utf8ToCp1252(out, scratch))
                failValue(column, "holds a character with no Windows-1252 form");
            out = scratch;
        }
        // Looked for after the conversion, in the bytes that would go into the file.
        if (holdsLineEndOrNul(out))
            failValue(column, "holds a line end or a NUL, which a team file cannot hold");
        return out;
    }
    std::string bytes(std::size_t column) const {
        std::string scratch;
        // Copied, since the view may point into the local scratch.
        return std::string(bytes(column, scratch));
    }

    // Takes the converted bytes, so that an accented letter, two bytes in UTF-8, counts as the one
    // column it fills.
    void checkWidth(std::size_t column, std::string_view value, std::size_t width) const {
        if (value.size() > width)
            failValue(column, "is longer than its " + std::to_string(width) +
                                  (width == 1 ? " character" : " characters"));
    }

    // Digits that fit `width`.
    std::string_view digits(std::size_t column, std::size_t width, std::string& scratch) const {
        const std::string_view digits = bytes(column, scratch);
        // Empty passes, and stands for a number left blank. A caller that needs a value checks for
        // that first, as playerLine does for the Slot.
        if (!std::all_of(digits.begin(), digits.end(), isDigit))
            failValue(column, "holds a character other than a digit");
        checkWidth(column, digits, width);
        return digits;
    }

    // Bytes that fit `width`.
    std::string_view fitting(std::size_t column, std::size_t width, std::string& scratch) const {
        const std::string_view out = bytes(column, scratch);
        checkWidth(column, out, width);
        return out;
    }

    // Right-aligned digits, `width` wide.
    std::string number(std::size_t column, std::size_t width) const {
        std::string scratch;
        const std::string_view d = digits(column, width, scratch);
        // The subtraction cannot wrap, digits() having checked the width. "7" in a width of 2
        // gives " 7", and an empty field gives two spaces.
        return std::string(width - d.size(), ' ') + std::string(d);
    }

    // Left-aligned, padded with spaces to `width`.
    std::string text(std::size_t column, std::size_t width) const {
        std::string scratch;
        std::string out(fitting(column, width, scratch));
        // Only ever lengthens, as fitting() has refused anything wider.
        out.resize(width, ' ');
        return out;
    }

    void requireEmpty(std::size_t column, std::string_view kind) const {
        // A field of spaces alone counts as empty.
        if (!value(column).empty())
            failValue(column, "has no place in a " + std::string(kind) + " row");
    }

    std::string defense() const {
        std::string word = bytes(kDefense);
        // Only a to z are raised, so "def" is taken and the line gets the format's own capitals.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        if (word != kDefenseWords[0] && word != kDefenseWords[1])
            failValue(kDefense, "is neither DEF nor ERR");
        return word;
    }

private:
    std::span<const std::string_view> m_row;
    const std::string& m_fileName;
    std::size_t m_rowNumber;
};

// Overwrites in place without lengthening, so the line must already reach past the value. `first`
// counts from 1, unlike PlayerStep::first.
void place(std::string& line, int first, std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), line.begin() + (first - 1));
}

// The quick look that nearly every value passes: digits that fit, or plain
// ASCII text that fits. Anything else takes RowReader's full way, which
// converts it or says what is wrong with it.
bool fitsDigits(std::string_view value, std::size_t width) {
    // An empty value passes, and is then copied as nothing.
    return value.size() <= width && std::all_of(value.begin(), value.end(), isDigit);
}
bool fitsPlainText(std::string_view value, std::size_t width) {
    // In this range a byte is the same in UTF-8 and Windows-1252, and none is a line end or a NUL,
    // so the size is the width and bytes() has nothing to add.
    return value.size() <= width &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

void copyInto(char* at, std::string_view bytes) {
    // An empty view may have a null pointer, which memcpy must not be given even for no bytes.
    if (!bytes.empty())
        std::memcpy(at, bytes.data(), bytes.size());
}

// Written straight into `line`, whose room a table's rows share.
void playerLine(const RowReader& r, bool pitcher, std::string_view kind, std::string& line) {
    // Checked first, because digits() lets an empty field through and the slot would become "00".
    if (r.value(kSlot).empty())
        r.fail(kSlot, "Slot is empty in a " + std::string(kind) + " row");
    // Two, because a Gam-P's count and position are both in use at once.
    std::string scratch, scratch2;
    const std::string_view slot = r.digits(kSlot, 2, scratch);
    // Drops the row before and puts the zero in front: slot "7" becomes "07", "12" fills both
    // places.
    line.assign(2, '0');
    std::copy(slot.begin(), slot.end(),
              line.begin() + static_cast<std::ptrdiff_t>(2 - slot.size()));
    // Spaces wherever no value goes: each value is only copied in.
    line.resize(playerLineLength(pitcher), ' ');
    // Stays good for the whole loop, as the line does not change size again.
    char* const out = line.data();
    for (const PlayerStep& step : playerSteps(pitcher)) {
        const std::string_view value = r.value(step.column);
        char* const at = out + step.first;
        switch (step.kind) {
        case PlayerStep::Empty:
            if (!value.empty())
                r.requireEmpty(step.column, kind);
            break;
        case PlayerStep::Number: {
            // The full way looks at the value afresh and throws with the reason if it is no number
            // of this width.
            const std::string_view digits =
                fitsDigits(value, step.width) ? value : r.digits(step.column, step.width, scratch);
            // Right-aligned: "42" in a width of 3 goes in one place along, after the space already
            // there.
            copyInto(at + (step.width - digits.size()), digits);
            break;
        }
        case PlayerStep::Text:
        case PlayerStep::Char:
            // Left-aligned, the spaces already in the line being the padding.
            copyInto(at, fitsPlainText(value, step.width)
                             ? value
                             : r.fitting(step.column, step.width, scratch));
            break;
        case PlayerStep::GamP: {
            // Three columns of count, a dash and one of position: "12" and "7" give " 12-7".
            const std::string_view count =
                fitsDigits(value, 3) ? value : r.digits(step.column, 3, scratch);
            const std::string_view shown = r.value(step.column + 1);
            const std::string_view position =
                fitsPlainText(shown, 1) ? shown : r.fitting(step.column + 1, 1, scratch2);
            // With both empty the five spaces stay. A count alone is refused, while a position
            // alone is taken and gives "   -7", which the export writes as an empty count and a 7.
            if (position.empty()) {
                if (!count.empty())
                    r.failValue(step.column, "has no " + std::string(kHeader[step.column + 1]));
                break;
            }
            copyInto(at + (3 - count.size()), count);
            at[3] = '-';
            at[4] = position[0];
            break;
        }
        }
    }
}

// Starts from the blank roster's line for the defense word and writes the four values over it.
// Each is padded to its full width, so an empty field puts spaces there and leaves nothing of the
// blank line's own.
std::string teamLine(const RowReader& r) {
    std::string line = firstHeaderLine(r.defense());
    for (const HeaderColumn& hc : kHeaderColumns) {
        const std::size_t width = hc.width;
        // The year is the one value here held to digits and right-aligned.
        place(line, hc.first,
              hc.column == kYear ? r.number(hc.column, width) : r.text(hc.column, width));
    }
    // The player columns, but for the defense word that shares their range. The Line column is
    // known to be empty by now, teamRowToLine having looked.
    for (std::size_t column = kSlot; column < kLeague; ++column)
        if (column != kDefense)
            r.requireEmpty(column, "Team");
    return line;
}

std::string headerLine(const RowReader& r, TeamRowKind kind) {
    const bool bench = kind == TeamRowKind::Bench;
    // Nothing but Kind may be filled, and in a Bench row the defense word, since the rest of the
    // line is fixed.
    for (std::size_t column = kSlot; column < kLine; ++column)
        if (!(bench && column == kDefense))
            r.requireEmpty(column, bench ? "Bench" : "Pitchers");
    return bench ? benchHeaderLine(r.defense()) : pitcherHeaderLine();
}

std::string wholeLine(const RowReader& r) {
    // Refused rather than passed over, so that a value typed beside a Line is not lost unnoticed.
    for (std::size_t column = kSlot; column < kLine; ++column)
        if (!r.value(column).empty())
            r.failValue(column, "stands beside a Line: a row holds either values or a Line");
    // Trimming stops at the bars, so the line's own spaces survive: " |  ab | " gives "  ab ".
    const std::string_view wrapped = r.value(kLine);
    // The size is checked too, as a single bar would be both the first and the last. "||" is an
    // empty line.
    if (wrapped.size() < 2 || wrapped.front() != '|' || wrapped.back() != '|')
        r.failValue(kLine, "is not wrapped in bars, as |...|");
    std::string line;
    if (!utf8ToCp1252(wrapped.substr(1, wrapped.size() - 2), line))
        r.failValue(kLine, "holds a character with no Windows-1252 form");
    if (holdsLineEndOrNul(line))
        r.failValue(kLine, "holds a line end or a NUL, which a team file cannot hold");
    // Counted in converted bytes and without the bars.
    if (line.size() > kMaxLineLength)
        r.failValue(kLine, "is longer than " + std::to_string(kMaxLineLength) + " characters");
    return line;
}

} // namespace

std::string teamRowToLine(std::span<const std::string_view> row, const std::string& fileName,
                          std::size_t rowNumber) {
    std::string line;
    teamRowToLine(row, fileName, rowNumber, line);
    return line;
}

// Finds the kind, then has one function build the line. A player line is written straight into
// `line`, so after an error there it may hold part of the row; the other kinds assign it only once
// it is complete.
void teamRowToLine(std::span<const std::string_view> row, const std::string& fileName,
                   std::size_t rowNumber, std::string& line) {
    const RowReader r(row, fileName, rowNumber);
    const std::string_view kindName = r.value(kKind);
    const auto* found =
        std::find_if(std::begin(kKindNames), std::end(kKindNames),
                     [&](std::string_view name) { return sameIgnoringCase(name, kindName); });
    if (found == std::end(kKindNames))
        r.failValue(kKind, "is not Team, Pitchers, Bench, Batter, Pitcher or Line");
    // The place in kKindNames is the enum's value, so the two must keep the same order.
    const auto kind = static_cast<TeamRowKind>(found - std::begin(kKindNames));
    // A filled Line column decides before the kind does: a batter's line that the columns could
    // not hold is exported with Kind Batter and its text in Line. A row of Kind Line with that
    // column empty also goes this way, and fails for want of bars.
    if (kind == TeamRowKind::Line || !r.value(kLine).empty()) {
        line = wholeLine(r);
        return;
    }
    switch (kind) {
    case TeamRowKind::Team:
        line = teamLine(r);
        break;
    case TeamRowKind::Pitchers:
    case TeamRowKind::Bench:
        line = headerLine(r, kind);
        break;
    default:
        // *found is the name as the table spells it, for the messages, whatever case the row used.
        playerLine(r, kind == TeamRowKind::Pitcher, *found, line);
        break;
    }
}

} // namespace zub
