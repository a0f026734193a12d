// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCheckValues.h"

#include "TeamCheckBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

namespace {

// Checks one player line in up to two passes. checkPlayerLine() first asks plainlyFine(), which
// only answers whether the line is without any finding; if not, examinePlayerLine() goes over the
// line again and writes the findings. The two have to agree: a fault the first pass lets through
// is never reported, while a needless refusal costs only time. The first pass reads a FastLayout,
// derived once for each kind of player line, and both share the tests for shape, cut columns, a
// missing name and an ERA without innings.
std::string columnName(const ValueColumn& column) {
    return "the " + std::string(column.caption) + " column " + columnsText(column.columns);
}

// The character forms of a player line for the one-scan pass: those of the
// layout, with the digits that have another digit of their value after them
// told apart, since a space after them leaves the number not right-aligned.
enum FastForm : std::uint8_t { kBlank, kSlot, kDigitLast, kDigitInner, kAlnumForm, kAnyForm };

// `forms` and the four byte masks are indexed by place in the line and are as long as the layout's
// line. `shaped` and `optional` hold indexes into PlayerLayout::columns.
struct FastLayout {
    std::string forms;
    std::vector<int> shaped;   // columns with a fixed or a required character
    std::vector<int> optional; // columns read only when the line reaches their end
    // Whether a byte fits its place, by (form, byte, a space follows): one
    // look-up a character.
    std::array<std::uint8_t, 6 * 256 * 2> unfit{};
    // Form, byte and flag are packed into one number: kDigitInner (3), '7' (55) and a space next
    // give 1536 + 110 + 1 = 1647, of 3072 entries. Taking the byte as unsigned keeps those from
    // 0x80 up from turning into huge indexes.
    static std::size_t index(unsigned form, unsigned char c, bool spaceNext) {
        return (form << 9) | (unsigned{c} << 1) | unsigned{spaceNext};
    }
    // The same forms as byte masks (0xFF where the form holds), sixteen
    // places a step.
    std::string space, number, alnum, inner;
};

FastLayout fastLayout(const PlayerLayout& layout) {
    FastLayout fast;
    fast.forms.assign(layout.length, static_cast<char>(kBlank));
    for (std::size_t p = 0; p < layout.length; ++p)
        if (static_cast<CharForm>(layout.forms[p]) == CharForm::Slot)
            fast.forms[p] = static_cast<char>(kSlot);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const ValueColumn& column = layout.columns[i];
        bool shaped = false;
        for (std::size_t k = 0; k < column.width(); ++k) {
            const CharForm form = static_cast<CharForm>(column.forms[k]);
            // Only a digit place directly followed by another one is an inner place. For the mask
            // "999\-A" the first two are inner and the third is last, because a fixed character
            // follows it.
            const bool digitNext = k + 1 < column.width() &&
                                   static_cast<CharForm>(column.forms[k + 1]) == CharForm::Digit;
            // Fixed characters keep kAnyForm, as the table cannot say which character is wanted;
            // their column goes into `shaped` and shapeFault() compares it.
            FastForm f = kAnyForm;
            if (form == CharForm::Digit)
                f = digitNext ? kDigitInner : kDigitLast;
            else if (form == CharForm::Alnum)
                f = kAlnumForm;
            shaped = shaped || form == CharForm::Literal || column.required[k] == '1';
            fast.forms[static_cast<std::size_t>(column.columns.first - 1) + k] =
                static_cast<char>(f);
        }
        if (shaped)
            fast.shaped.push_back(static_cast<int>(i));
        if (column.columns.optional)
            fast.optional.push_back(static_cast<int>(i));
    }
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const std::uint8_t cls = classOf(c);
        const bool plain = (cls & (kControl | kUndefined)) == 0;
        const bool number = c == ' ' || (cls & kDigit);
        // In the order of FastForm. A slot place takes any plain character, since neither pass
        // here judges the slot number.
        const std::array<bool, 6> fits{
            c == ' ', plain, number, number, c == ' ' || (cls & kAlnum) != 0, plain};
        for (unsigned form = 0; form < fits.size(); ++form)
            for (const bool spaceNext : {false, true}) {
                // A digit with a space after it inside its value.
                const bool gap = form == kDigitInner && isDigit(c) && spaceNext;
                // In a value of three digit places "  7" fits, while "7  " fails at its first
                // character and "1 2" does too, though each character alone would be allowed
                // there.
                fast.unfit[FastLayout::index(form, static_cast<unsigned char>(b), spaceNext)] =
                    !fits[form] || gap;
            }
    }
    // Slot and any-character places are set in none of the masks, so for them the
    // sixteen-at-a-time step tests nothing but control characters.
    for (const char f : fast.forms) {
        const auto mask = [](bool on) { return on ? '\xFF' : '\0'; };
        fast.space += mask(f == kBlank);
        fast.number += mask(f == kDigitLast || f == kDigitInner);
        fast.alnum += mask(f == kAlnumForm);
        fast.inner += mask(f == kDigitInner);
    }
    return fast;
}

// The choice rests on layout.pitcher alone and the tables come from teamLayout(), so `layout` has
// to be one of its two player layouts.
const FastLayout& fastLayoutOf(const PlayerLayout& layout) {
    static const FastLayout batter = fastLayout(teamLayout().batter);
    static const FastLayout pitcher = fastLayout(teamLayout().pitcher);
    return layout.pitcher ? pitcher : batter;
}

// A fixed character out of place, or a required one missing, in a value
// that is not blank: the position of the first, or 0.
std::size_t shapeFault(const ValueColumn& column, std::string_view value, bool& missing) {
    for (std::size_t k = 0; k < value.size(); ++k) {
        const bool literal = static_cast<CharForm>(column.forms[k]) == CharForm::Literal;
        if ((literal && value[k] != column.literals[k]) ||
            (column.required[k] == '1' && value[k] == ' ')) {
            // Blankness is tested only once a fault turns up, which spares well-formed values the
            // comparison. A value of spaces lacks its "-" too, and ends here as no fault.
            if (column.blank(value))
                return 0;
            missing = !literal;
            // Counted from 1, so that 0 can mean no fault. For "999\-A" the value "123 A" gives 4
            // with `missing` false, and "123- " gives 5 with `missing` true.
            return k + 1;
        }
    }
    return 0;
}

// Part of an optional column stands before the line's end, and is lost.
bool cutShort(std::string_view line, const ValueColumn& column) {
    const auto first = static_cast<std::size_t>(column.columns.first);
    // For an optional column at 41-44, a line of 42 characters with a 7 at 41 is cut short; one of
    // 40 characters, or one with only spaces from 41 on, is not. The size test also keeps substr()
    // within the line.
    return column.columns.optional && !reaches(line, column.columns) && line.size() >= first &&
           !isBlank(line.substr(first - 1));
}

bool zeroOrBlank(std::string_view value) {
    // True for "", "   ", "  0" and "00"; a decimal point makes it false, even in "0.0".
    return value.find_first_not_of(" 0") == std::string_view::npos;
}

// The name is blank and another value is not.
bool nameMissing(std::string_view line, const PlayerLayout& layout) {
    if (layout.name < 0)
        return false;
    const Columns& name = layout.columns[static_cast<std::size_t>(layout.name)].columns;
    if (!reaches(line, name) || !isBlank(valueOf(line, name)))
        return false;
    // A blank line, compared at memcmp's speed.
    static const std::string kSpaces(1024, ' ');
    // The slot number is left out because a blank player line carries one as well. The min() keeps
    // substr() from throwing on a line shorter than that.
    const std::string_view rest = line.substr(std::min(line.size(), teamLayout().slotWidth));
    // Only a shortcut: a longer rest goes through the loop below, which comes to the same answer
    // for spaces.
    if (rest.size() <= kSpaces.size() && rest == std::string_view(kSpaces).substr(0, rest.size()))
        return false;
    // blank() also accepts a column's empty text, so a line with nothing but "   - " in such a
    // column has no value. Columns the line does not fully reach do not count.
    for (const ValueColumn& column : layout.columns)
        if (reaches(line, column.columns) && !column.blank(valueOf(line, column.columns)))
            return true;
    return false;
}

bool eraWithoutInnings(std::string_view line, const PlayerLayout& layout) {
    if (layout.era < 0 || layout.innings < 0)
        return false;
    const Columns& era = layout.columns[static_cast<std::size_t>(layout.era)].columns;
    const Columns& innings = layout.columns[static_cast<std::size_t>(layout.innings)].columns;
    // The two sides are judged differently: an ERA of zeros counts as present, while innings of
    // zeros count as none.
    return reaches(line, era) && reaches(line, innings) && !isBlank(valueOf(line, era)) &&
           zeroOrBlank(valueOf(line, innings));
}

void checkValue(const ValueColumn& column, std::string_view value, FindingSink& sink) {
    if (column.blank(value))
        return;
    const std::size_t first = static_cast<std::size_t>(column.columns.first);
    // Stops at the line's first ValueForm finding, and does not start if an earlier column already
    // made one. Fixed characters are left to shapeFault() below.
    for (std::size_t k = 0; k < value.size() && !sink.has(FindingKind::ValueForm); ++k) {
        const CharForm form = static_cast<CharForm>(column.forms[k]);
        const char c = value[k];
        if (form == CharForm::Digit && c != ' ' && !isDigit(c))
            sink.add(FindingKind::ValueForm, first + k, [&] {
                return quoted(value.substr(k, 1)) + " in " + columnName(column) +
                       ", which holds digits";
            });
        else if (form == CharForm::Alnum && c != ' ' && !(classOf(c) & kAlnum))
            sink.add(FindingKind::ValueForm, first + k, [&] {
                return quoted(value.substr(k, 1)) + " in " + columnName(column) +
                       ", which holds a letter or digit";
            });
    }
    bool missing = false;
    // `at` counts within the value, so a column starting at 30 with its fault at 4 is reported at
    // 33. The lambda may hold `missing` by reference because add() calls it before returning.
    if (const std::size_t at = shapeFault(column, value, missing); at != 0)
        sink.add(FindingKind::ValueForm, first + at - 1, [&] {
            if (missing)
                return "the " + std::string(column.caption) + " value " + quoted(value) +
                       " lacks its letter or digit at character " + std::to_string(first + at - 1);
            return "the " + std::string(column.caption) + " value " + quoted(value) + " needs " +
                   quoted(std::string_view(column.literals).substr(at - 1, 1)) + " at character " +
                   std::to_string(first + at - 1);
        });
    // A run of digits ends at the value's end or at its next non-digit.
    for (std::size_t k = 0; k + 1 < value.size(); ++k) {
        if (static_cast<CharForm>(column.forms[k]) == CharForm::Digit &&
            static_cast<CharForm>(column.forms[k + 1]) == CharForm::Digit && isDigit(value[k]) &&
            value[k + 1] == ' ') {
            // The finding points at the space after the digit: "12 " in columns 10-12 is reported
            // at 12.
            sink.add(FindingKind::NotRightAligned, first + k + 1, [&] {
                return "the " + std::string(column.caption) + " value " + quoted(value) +
                       " is not right-aligned";
            });
            break;
        }
    }
}

const char* kindName(const PlayerLayout& layout) {
    return layout.pitcher ? "pitcher" : "batter";
}

} // namespace

// Whether the bytes from `from` to `to` fit their places, one look-up each.
bool fitFrom(const FastLayout& fast, const unsigned char* bytes, std::size_t from, std::size_t to,
             std::size_t n) {
    // Results are gathered without leaving early. The look-ahead is bounded by the line's length n
    // and not by `to`, since the character after a step's last one still decides whether that
    // digit has a gap behind it.
    unsigned bad = 0;
    for (std::size_t p = from; p < to; ++p)
        bad |= fast.unfit[FastLayout::index(static_cast<unsigned char>(fast.forms[p]), bytes[p],
                                            p + 1 < n && bytes[p + 1] == ' ')];
    return bad == 0;
}

// n must not exceed the layout's line length, because the forms and masks are read at the same
// places as the bytes; plainlyFine() sees to that before calling.
bool bytesFit(const FastLayout& fast, const unsigned char* bytes, std::size_t n) {
    std::size_t p = 0;
#if defined(__SSE2__)
    // Sixteen characters a step, and the one after them for a digit's gap.
    // A step holding a byte from 0x80 up goes byte by byte: which of those
    // are letters, or undefined, is the table's to say.
    const auto at = [](const void* q) { return _mm_loadu_si128(static_cast<const __m128i*>(q)); };
    const __m128i space = _mm_set1_epi8(' ');
    // A step reads sixteen bytes and then sixteen more from one place further on, so it needs 17.
    // A line of 33 characters takes two steps and leaves one byte for the loop at the end; a line
    // of 32 takes one and leaves sixteen.
    for (; p + 17 <= n; p += 16) {
        const __m128i c = at(bytes + p);
        if (_mm_movemask_epi8(c) != 0) {
            if (!fitFrom(fast, bytes, p, p + 16, n))
                return false;
            continue;
        }
        const __m128i isSpace = _mm_cmpeq_epi8(c, space);
        const __m128i spaceNext = _mm_cmpeq_epi8(at(bytes + p + 1), space);
        // These comparisons are signed and would see bytes from 0x80 up as negative; the test
        // above has already sent such steps to the table.
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)),
                                            _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range test covers both cases.
        // The neighbours '@' and '[' become 0x60 and 0x7B, just outside it.
        const __m128i folded = _mm_or_si128(c, _mm_set1_epi8(0x20));
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)),
                                             _mm_cmplt_epi8(folded, _mm_set1_epi8('z' + 1)));
        const __m128i control =
            _mm_or_si128(_mm_cmplt_epi8(c, space), _mm_cmpeq_epi8(c, _mm_set1_epi8(0x7F)));
        const __m128i number = _mm_or_si128(digit, isSpace);
        // andnot inverts its first operand, so a byte is marked where the mask is on and the test
        // did not hold. The next two lines work the same way.
        __m128i bad = _mm_andnot_si128(isSpace, at(fast.space.data() + p));
        bad = _mm_or_si128(bad, _mm_andnot_si128(number, at(fast.number.data() + p)));
        bad = _mm_or_si128(
            bad, _mm_andnot_si128(_mm_or_si128(number, letter), at(fast.alnum.data() + p)));
        // No mask here: a control character is wrong at every place, and this is the only test
        // that slot and any-character places get.
        bad = _mm_or_si128(bad, control);
        bad = _mm_or_si128(
            bad, _mm_and_si128(at(fast.inner.data() + p), _mm_and_si128(digit, spaceNext)));
        if (_mm_movemask_epi8(bad) != 0)
            return false;
    }
#endif
    // Takes what the steps left, at most sixteen bytes, or the whole line where SSE2 is not
    // available.
    return fitFrom(fast, bytes, p, n, n);
}

bool plainlyFine(std::string_view line, const PlayerLayout& layout) {
    // This has to come first: a line of either kind needs a finding anyway, and a longer one would
    // run past the tables that bytesFit() reads.
    if (line.size() < layout.leastRead || line.size() > layout.length)
        return false;
    const FastLayout& fast = fastLayoutOf(layout);
    if (!bytesFit(fast, reinterpret_cast<const unsigned char*>(line.data()), line.size()))
        return false;
    for (const int i : fast.shaped) {
        const ValueColumn& column = layout.columns[static_cast<std::size_t>(i)];
        bool missing = false;
        // A column the line does not reach is passed over here; if it is optional, the loop below
        // looks at what stands of it.
        if (reaches(line, column.columns) &&
            shapeFault(column, valueOf(line, column.columns), missing) != 0)
            return false;
    }
    for (const int i : fast.optional)
        if (cutShort(line, layout.columns[static_cast<std::size_t>(i)]))
            return false;
    return !nameMissing(line, layout) && !eraWithoutInnings(line, layout);
}
void checkPlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink) {
    if (!plainlyFine(line, layout))
        examinePlayerLine(line, layout, sink);
}

void examinePlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink) {
    // Findings are added in the order of these checks, not of their columns. A tab in a digit
    // column gives both a ControlChar here and a ValueForm later.
    checkBytes(line, sink);
    // There is no return after this finding, so the columns that a short line does reach are still
    // checked.
    if (line.size() < layout.leastRead)
        sink.add(FindingKind::ShortLine, line.size() + 1, [&] {
            return std::string(kindName(layout)) + " line of " + std::to_string(line.size()) +
                   " characters; ZUB reads at least " + std::to_string(layout.leastRead);
        });
    if (line.size() > layout.length)
        sink.add(FindingKind::LongLine, layout.length + 1, [&] {
            return "line of " + std::to_string(line.size()) + " characters; a " + kindName(layout) +
                   " line has " + std::to_string(layout.length);
        });
    // Characters beyond the layout have no form to be compared with; the LongLine finding stands
    // for them all.
    const std::size_t n = std::min(line.size(), layout.length);
    for (std::size_t p = 0; p < n; ++p)
        if (static_cast<CharForm>(layout.forms[p]) == CharForm::Blank && line[p] != ' ') {
            sink.add(FindingKind::OutsideColumns, p + 1, [&] {
                return quoted(line.substr(p, 1)) + " where the " + kindName(layout) +
                       " layout has no column";
            });
            break;
        }
    for (const ValueColumn& column : layout.columns) {
        if (reaches(line, column.columns)) {
            checkValue(column, valueOf(line, column.columns), sink);
            continue;
        }
        // A column the line does not reach is read only when it is
        // optional, and then not at all; what stands of it is lost.
        if (cutShort(line, column))
            sink.add(FindingKind::CutColumn, line.size() + 1, [&] {
                return "the line ends inside " + columnName(column) + ", so its value is not read";
            });
    }
    if (nameMissing(line, layout))
        sink.add(FindingKind::NameMissing,
                 static_cast<std::size_t>(
                     layout.columns[static_cast<std::size_t>(layout.name)].columns.first),
                 [] { return std::string("a player line with values but no name"); });
    if (eraWithoutInnings(line, layout))
        sink.add(FindingKind::EraWithoutInnings,
                 static_cast<std::size_t>(
                     layout.columns[static_cast<std::size_t>(layout.era)].columns.first),
                 [] { return std::string("an ERA without innings"); });
}

} // namespace zub
