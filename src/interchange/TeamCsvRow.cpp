// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsvRow.h"

#include "BlankRoster.h"
#include "EntryLayout.h"
#include "TeamTextSplitter.h"
#include "Utf8.h"

#include <algorithm>

namespace zub {

namespace {

// clang-format off
constexpr std::array<std::string_view, kTeamCsvColumns> kHeader{
    "Kind", "Slot", "Pos", "Name", "AB", "INN", "H", "2B", "3B", "HR", "BB", "SO", "RBI", "ERA",
    "B", "T", "DEF/ERR", "W", "SB", "L", "CS", "S", "Gam", "ST", "HC",
    "Gam-P 1", "Gam-P 1 Pos", "Gam-P 2", "Gam-P 2 Pos", "Gam-P 3", "Gam-P 3 Pos",
    "Gam-P 4", "Gam-P 4 Pos", "League", "Division", "Year", "Team", "Line"};
// clang-format on

constexpr std::size_t kKind = 0, kSlot = 1, kDefense = 16, kLeague = 33, kDivision = 34, kYear = 35,
                      kTeam = 36, kLine = 37;

// A column of player values and the entry field (MaskEdit number) it holds
// in a batter line and in a pitcher line; 0 where that line has none. A
// Gam-P field fills two columns, its count and, in the next, its position.
struct PlayerColumn {
    std::size_t column;
    int batterField;
    int pitcherField;
};
// clang-format off
constexpr PlayerColumn kPlayerColumns[] = {
    {2, 1, 1},   {3, 2, 2},   {4, 3, 0},   {5, 0, 3},   {6, 4, 4},   {7, 5, 5},   {8, 6, 6},
    {9, 7, 7},   {10, 8, 8},  {11, 9, 9},  {12, 10, 0}, {13, 0, 10}, {14, 11, 0}, {15, 0, 11},
    {16, 12, 0}, {17, 0, 12}, {18, 13, 0}, {19, 0, 13}, {20, 14, 0}, {21, 0, 14}, {22, 15, 15},
    {23, 0, 26}, {24, 0, 24}, {25, 16, 0}, {27, 17, 0}, {29, 18, 0}, {31, 19, 0}};
// clang-format on

// The entry fields of each player column, looked up once: a table of a
// million rows would otherwise search the layout for each of its values.
struct PlayerSpec {
    const FieldLayout* batter;
    const FieldLayout* pitcher;
    const FieldLayout& of(bool isPitcher) const { return isPitcher ? *pitcher : *batter; }
};
const std::array<PlayerSpec, std::size(kPlayerColumns)>& playerSpecs() {
    static const auto specs = [] {
        std::array<PlayerSpec, std::size(kPlayerColumns)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const PlayerColumn& pc = kPlayerColumns[i];
            out[i].batter = pc.batterField ? &fieldLayout(pc.batterField) : nullptr;
            out[i].pitcher = pc.pitcherField ? &fieldLayout(pc.pitcherField) : nullptr;
        }
        return out;
    }();
    return specs;
}

std::size_t playerLineLength(bool pitcher) {
    static const std::size_t batter = blankLine("00", false).size();
    static const std::size_t pitcherLength = blankLine("00", true).size();
    return pitcher ? pitcherLength : batter;
}

// The team line's fields stand where TeamHeader keeps them (League at 2,
// Division at 10, Year at 11-14, Team at 16-27), as wide as their entry
// fields; the defense word where the batter's DEF column is.
struct HeaderColumn {
    std::size_t column;
    int first;
    int field;
};
constexpr HeaderColumn kHeaderColumns[] = {
    {kLeague, 2, 20}, {kDivision, 10, 21}, {kYear, 11, 22}, {kTeam, 16, 23}};
constexpr int kDefenseField = 12;

enum class ValueType { Number, Text, Char, GamP };

ValueType typeOf(const FieldLayout& spec) {
    if (spec.mask == kGamPMask)
        return ValueType::GamP;
    if (spec.number == 2 || spec.number == 23)
        return ValueType::Text;
    if (spec.width == 1)
        return ValueType::Char;
    return ValueType::Number;
}

const Columns& columnsOf(const FieldLayout& spec, bool pitcher) {
    return pitcher ? spec.pitcher : spec.batter;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter of Windows-1252 beyond ASCII (accented letters, Š, Œ, Ž, Ÿ, ƒ).
bool isHighLetter(unsigned char c) {
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x83 || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// ---- A line's columns as values (writing) ----

// Spaces: empty. Right-aligned digits without a leading zero (but "0"): the
// number, which a spreadsheet keeps as it is.
bool numberValue(std::string_view text, std::string& out) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    if (first == text.size()) {
        out.clear();
        return true;
    }
    const std::string_view digits = text.substr(first);
    for (const char c : digits)
        if (!isDigit(c))
            return false;
    if (digits.size() > 1 && digits[0] == '0')
        return false;
    out.assign(digits);
    return true;
}

// A space: empty; a letter or a digit: itself.
bool charValue(char c, std::string& out) {
    if (c == ' ')
        out.clear();
    else if (isAsciiLetter(c) || isDigit(c))
        out.assign(1, c);
    else
        return false;
    return true;
}

// Text padded with spaces on the right: the text without them. It must not
// begin with a space (stripped on the way back) nor look like a formula or
// a number to a spreadsheet, so it has a letter, and no control character a
// spreadsheet might drop.
bool textValue(std::string_view text, std::string& out, bool mayBeEmpty) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) {
        out.clear();
        return mayBeEmpty;
    }
    text = text.substr(0, end + 1);
    if (text[0] == ' ' || text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')
        return false;
    bool letter = false;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
        letter = letter || isAsciiLetter(c) || isHighLetter(b);
    }
    if (!letter)
        return false;
    out.clear();
    appendCp1252AsUtf8(out, text);
    return true;
}

bool playerValues(std::string_view line, bool pitcher, std::vector<std::string>& row) {
    if (line.size() != playerLineLength(pitcher) || !isDigit(line[0]) || !isDigit(line[1]))
        return false;
    row[kSlot].assign(line.substr(line[0] == '0' ? 1 : 0, line[0] == '0' ? 1 : 2));
    const auto& specs = playerSpecs();
    for (std::size_t i = 0; i < std::size(kPlayerColumns); ++i) {
        const PlayerColumn& pc = kPlayerColumns[i];
        if ((pitcher ? pc.pitcherField : pc.batterField) == 0)
            continue;
        const FieldLayout& spec = specs[i].of(pitcher);
        const Columns& cols = columnsOf(spec, pitcher);
        const std::string_view text = line.substr(cols.first - 1, cols.last - cols.first + 1);
        std::string& value = row[pc.column];
        switch (typeOf(spec)) {
        case ValueType::Number:
            if (!numberValue(text, value))
                return false;
            break;
        case ValueType::Text:
            if (!textValue(text, value, true))
                return false;
            break;
        case ValueType::Char:
            if (!charValue(text[0], value))
                return false;
            break;
        case ValueType::GamP:
            // "  3-4" as a count and a position apart, so that no spreadsheet
            // sees a date in it.
            if (text == "     ")
                break;
            if (text[3] != '-' || text[4] == ' ' || !charValue(text[4], row[pc.column + 1]) ||
                !numberValue(text.substr(0, 3), value))
                return false;
            break;
        }
    }
    return true;
}

// Where a player line holds no value: the import leaves the blank line's
// spaces there, so a line goes as values only with spaces in these stretches.
// Empty when a column's width is not the stretch the export reads, which
// leaves the check to the full way back.
struct Gap {
    std::size_t first;
    std::size_t size;
};
const std::vector<Gap>& playerGaps(bool pitcher) {
    static const auto gaps = [] {
        std::array<std::vector<Gap>, 2> out;
        for (const bool p : {false, true}) {
            std::vector<bool> value(playerLineLength(p), false);
            value[0] = value[1] = true; // the slot
            bool exact = true;
            for (std::size_t i = 0; i < std::size(kPlayerColumns); ++i) {
                if ((p ? kPlayerColumns[i].pitcherField : kPlayerColumns[i].batterField) == 0)
                    continue;
                const FieldLayout& spec = playerSpecs()[i].of(p);
                const Columns& cols = columnsOf(spec, p);
                exact = exact && cols.last - cols.first + 1 == spec.width &&
                        static_cast<std::size_t>(cols.last) <= value.size();
                for (int c = cols.first; exact && c <= cols.last; ++c)
                    value[static_cast<std::size_t>(c - 1)] = true;
            }
            if (!exact)
                continue;
            for (std::size_t at = 0; at < value.size();) {
                if (value[at]) {
                    ++at;
                    continue;
                }
                const std::size_t first = at;
                while (at < value.size() && !value[at])
                    ++at;
                out[p].push_back({first, at - first});
            }
            out[p].shrink_to_fit();
        }
        return out;
    }();
    return gaps[pitcher];
}

// Whether a player line's values, as playerValues took them, give the line
// back. Each value is already in the one form the import writes it back in
// (numbers right-aligned without leading zeros, text without a leading space
// or a byte the way back changes), so only the bytes between them are left.
bool playerValuesGiveLine(std::string_view line, bool pitcher) {
    const std::vector<Gap>& gaps = playerGaps(pitcher);
    if (gaps.empty())
        return false;
    for (const Gap& gap : gaps)
        for (std::size_t i = gap.first; i < gap.first + gap.size; ++i)
            if (line[i] != ' ')
                return false;
    return true;
}

bool teamValues(std::string_view line, std::vector<std::string>& row) {
    if (line.size() != firstHeaderLine("DEF").size())
        return false;
    const Columns& defense = fieldLayout(kDefenseField).batter;
    const std::string_view word = line.substr(defense.first - 1, defense.last - defense.first + 1);
    if (word != "DEF" && word != "ERR")
        return false;
    row[kDefense].assign(word);
    for (const HeaderColumn& hc : kHeaderColumns) {
        const FieldLayout& spec = fieldLayout(hc.field);
        const std::string_view text = line.substr(hc.first - 1, spec.width);
        std::string& value = row[hc.column];
        const bool ok = hc.column == kTeam   ? textValue(text, value, true)
                        : hc.column == kYear ? numberValue(text, value)
                                             : charValue(text[0], value);
        if (!ok)
            return false;
    }
    return true;
}

bool benchValues(std::string_view line, std::vector<std::string>& row) {
    for (const char* word : {"DEF", "ERR"}) {
        if (line == benchHeaderLine(word)) {
            row[kDefense] = word;
            return true;
        }
    }
    return false;
}

// ---- A row's values as a line (reading) ----

bool holdsLineEndOrNul(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

class RowReader {
public:
    RowReader(const std::vector<std::string>& row, const std::string& fileName,
              std::size_t rowNumber)
        : m_row(row), m_fileName(fileName), m_rowNumber(rowNumber) {}

    std::string_view value(std::size_t column) const { return trimmed(m_row[column]); }

    [[noreturn]] void fail(std::size_t column, const std::string& text) const {
        throw CsvError(m_fileName, m_rowNumber, column + 1, text);
    }
    [[noreturn]] void failValue(std::size_t column, const std::string& text) const {
        fail(column, std::string(kHeader[column]) + " " + quotedValue(std::string(value(column))) +
                         " " + text);
    }

    // The value's Windows-1252 bytes: the value itself when it is ASCII (as
    // nearly every value is), else turned into `scratch`.
    std::string_view bytes(std::size_t column, std::string& scratch) const {
        std::string_view out = value(column);
        if (!isAscii(out)) {
            scratch.clear();
            if (!utf8ToCp1252(out, scratch))
                failValue(column, "holds a character with no Windows-1252 form");
            out = scratch;
        }
        if (holdsLineEndOrNul(out))
            failValue(column, "holds a line end or a NUL, which a team file cannot hold");
        return out;
    }
    std::string bytes(std::size_t column) const {
        std::string scratch;
        return std::string(bytes(column, scratch));
    }

    void checkWidth(std::size_t column, std::string_view value, std::size_t width) const {
        if (value.size() > width)
            failValue(column, "is longer than its " + std::to_string(width) +
                                  (width == 1 ? " character" : " characters"));
    }

    // Digits that fit `width`.
    std::string_view digits(std::size_t column, std::size_t width, std::string& scratch) const {
        const std::string_view digits = bytes(column, scratch);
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
        return std::string(width - d.size(), ' ') + std::string(d);
    }

    // Left-aligned, padded with spaces to `width`.
    std::string text(std::size_t column, std::size_t width) const {
        std::string scratch;
        std::string out(fitting(column, width, scratch));
        out.resize(width, ' ');
        return out;
    }

    void requireEmpty(std::size_t column, std::string_view kind) const {
        if (!value(column).empty())
            failValue(column, "has no place in a " + std::string(kind) + " row");
    }

    std::string defense() const {
        std::string word = bytes(kDefense);
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        if (word != "DEF" && word != "ERR")
            failValue(kDefense, "is neither DEF nor ERR");
        return word;
    }

private:
    const std::vector<std::string>& m_row;
    const std::string& m_fileName;
    std::size_t m_rowNumber;
};

void place(std::string& line, int first, std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), line.begin() + (first - 1));
}

// `bytes` right-aligned in the `width` columns from `first` (spaces before).
void placeRight(std::string& line, int first, std::size_t width, std::string_view bytes) {
    const auto at = line.begin() + (first - 1);
    std::fill(at, at + static_cast<std::ptrdiff_t>(width - bytes.size()), ' ');
    std::copy(bytes.begin(), bytes.end(), at + static_cast<std::ptrdiff_t>(width - bytes.size()));
}

// `bytes` left-aligned in the `width` columns from `first` (spaces after).
void placeLeft(std::string& line, int first, std::size_t width, std::string_view bytes) {
    const auto at = std::copy(bytes.begin(), bytes.end(), line.begin() + (first - 1));
    std::fill(at, at + static_cast<std::ptrdiff_t>(width - bytes.size()), ' ');
}

// Written straight into `line`, whose room a table's rows share.
void playerLine(const RowReader& r, bool pitcher, std::string_view kind, std::string& line) {
    if (r.value(kSlot).empty())
        r.fail(kSlot, "Slot is empty in a " + std::string(kind) + " row");
    std::string scratch, scratch2;
    const std::string_view slot = r.digits(kSlot, 2, scratch);
    line.assign(2, '0');
    std::copy(slot.begin(), slot.end(),
              line.begin() + static_cast<std::ptrdiff_t>(2 - slot.size()));
    line.resize(playerLineLength(pitcher), ' ');
    for (std::size_t i = 0; i < std::size(kPlayerColumns); ++i) {
        const PlayerColumn& pc = kPlayerColumns[i];
        if ((pitcher ? pc.pitcherField : pc.batterField) == 0) {
            r.requireEmpty(pc.column, kind);
            if (typeOf(playerSpecs()[i].of(!pitcher)) == ValueType::GamP)
                r.requireEmpty(pc.column + 1, kind);
            continue;
        }
        const FieldLayout& spec = playerSpecs()[i].of(pitcher);
        const Columns& cols = columnsOf(spec, pitcher);
        const auto width = static_cast<std::size_t>(spec.width);
        switch (typeOf(spec)) {
        case ValueType::Number:
            placeRight(line, cols.first, width, r.digits(pc.column, width, scratch));
            break;
        case ValueType::Text:
        case ValueType::Char:
            placeLeft(line, cols.first, width, r.fitting(pc.column, width, scratch));
            break;
        case ValueType::GamP: {
            const std::string_view count = r.digits(pc.column, 3, scratch);
            const std::string_view position = r.fitting(pc.column + 1, 1, scratch2);
            if (position.empty()) {
                if (!count.empty())
                    r.failValue(pc.column, "has no " + std::string(kHeader[pc.column + 1]));
                break;
            }
            placeRight(line, cols.first, 3, count);
            line[static_cast<std::size_t>(cols.first - 1 + 3)] = '-';
            line[static_cast<std::size_t>(cols.first - 1 + 4)] = position[0];
            break;
        }
        }
    }
    for (const std::size_t column : {kLeague, kDivision, kYear, kTeam})
        r.requireEmpty(column, kind);
}

std::string teamLine(const RowReader& r) {
    std::string line = firstHeaderLine(r.defense());
    for (const HeaderColumn& hc : kHeaderColumns) {
        const auto width = static_cast<std::size_t>(fieldLayout(hc.field).width);
        place(line, hc.first,
              hc.column == kYear ? r.number(hc.column, width) : r.text(hc.column, width));
    }
    for (std::size_t column = kSlot; column < kLeague; ++column)
        if (column != kDefense)
            r.requireEmpty(column, "Team");
    return line;
}

std::string headerLine(const RowReader& r, TeamRowKind kind) {
    const bool bench = kind == TeamRowKind::Bench;
    for (std::size_t column = kSlot; column < kLine; ++column)
        if (!(bench && column == kDefense))
            r.requireEmpty(column, bench ? "Bench" : "Pitchers");
    return bench ? benchHeaderLine(r.defense()) : pitcherHeaderLine();
}

std::string wholeLine(const RowReader& r) {
    for (std::size_t column = kSlot; column < kLine; ++column)
        if (!r.value(column).empty())
            r.failValue(column, "stands beside a Line: a row holds either values or a Line");
    const std::string_view wrapped = r.value(kLine);
    if (wrapped.size() < 2 || wrapped.front() != '|' || wrapped.back() != '|')
        r.failValue(kLine, "is not wrapped in bars, as |...|");
    std::string line;
    if (!utf8ToCp1252(wrapped.substr(1, wrapped.size() - 2), line))
        r.failValue(kLine, "holds a character with no Windows-1252 form");
    if (holdsLineEndOrNul(line))
        r.failValue(kLine, "holds a line end or a NUL, which a team file cannot hold");
    if (line.size() > kMaxLineLength)
        r.failValue(kLine, "is longer than " + std::to_string(kMaxLineLength) + " characters");
    return line;
}

constexpr std::string_view kKindNames[] = {"Team",   "Pitchers", "Bench",
                                           "Batter", "Pitcher",  "Line"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

const std::array<std::string_view, kTeamCsvColumns>& teamCsvHeader() {
    return kHeader;
}

TeamRowKind TeamRowKinds::next(std::string_view line) {
    const bool first = m_index++ == 0;
    if (line.starts_with('*')) {
        if (first)
            return TeamRowKind::Team;
        if (line.starts_with("*Pitchers")) {
            m_pitchers = true;
            return TeamRowKind::Pitchers;
        }
        if (line.starts_with("*Bench")) {
            m_pitchers = false;
            return TeamRowKind::Bench;
        }
        return TeamRowKind::Line;
    }
    return m_pitchers ? TeamRowKind::Pitcher : TeamRowKind::Batter;
}

void teamLineToRow(std::string_view line, TeamRowKind kind, std::vector<std::string>& row) {
    row.resize(kTeamCsvColumns);
    for (std::string& field : row)
        field.clear();
    row[kKind] = kKindNames[static_cast<int>(kind)];
    bool asValues = false;
    switch (kind) {
    case TeamRowKind::Team:
        asValues = teamValues(line, row);
        break;
    case TeamRowKind::Pitchers:
        asValues = line == pitcherHeaderLine();
        break;
    case TeamRowKind::Bench:
        asValues = benchValues(line, row);
        break;
    case TeamRowKind::Batter:
    case TeamRowKind::Pitcher: {
        const bool pitcher = kind == TeamRowKind::Pitcher;
        asValues = playerValues(line, pitcher, row);
        // Most lines of a table are players': checked without a whole import
        // of the row.
        if (asValues && !playerGaps(pitcher).empty()) {
            if (playerValuesGiveLine(line, pitcher))
                return;
            asValues = false;
        }
        break;
    }
    case TeamRowKind::Line:
        break;
    }
    // The values stand only where they give the line back exactly: the
    // columns between them must hold what the blank line has there.
    if (asValues) {
        try {
            asValues = teamRowToLine(row, {}, 0) == line;
        } catch (const CsvError&) {
            asValues = false;
        }
    }
    if (asValues)
        return;
    for (std::size_t column = kSlot; column < kLine; ++column)
        row[column].clear();
    row[kLine] = "|";
    appendCp1252AsUtf8(row[kLine], line);
    row[kLine] += '|';
}

std::string teamRowToLine(const std::vector<std::string>& row, const std::string& fileName,
                          std::size_t rowNumber) {
    std::string line;
    teamRowToLine(row, fileName, rowNumber, line);
    return line;
}

void teamRowToLine(const std::vector<std::string>& row, const std::string& fileName,
                   std::size_t rowNumber, std::string& line) {
    const RowReader r(row, fileName, rowNumber);
    const std::string_view kindName = r.value(kKind);
    const auto* found =
        std::find_if(std::begin(kKindNames), std::end(kKindNames),
                     [&](std::string_view name) { return sameIgnoringCase(name, kindName); });
    if (found == std::end(kKindNames))
        r.failValue(kKind, "is not Team, Pitchers, Bench, Batter, Pitcher or Line");
    const auto kind = static_cast<TeamRowKind>(found - std::begin(kKindNames));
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
        playerLine(r, kind == TeamRowKind::Pitcher, *found, line);
        break;
    }
}

} // namespace zub
