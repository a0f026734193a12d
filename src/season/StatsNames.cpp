// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsNames.h"

#include "AsciiText.h"
#include "Cp1252.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace zub {

namespace {

// The views point into text, which must outlive them. Only the space character separates words,
// and runs of spaces yield no empty words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ')
            ++end;
        // Trailing spaces leave end equal to at, so they add nothing.
        if (end > at)
            out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// The first character of a UTF-8 word, whole: "Á" is two bytes. A byte
// that begins no character stands alone.
std::string_view firstCharacter(std::string_view word) {
    if (word.empty())
        return word;
    char32_t character;
    const int length = utf8SequenceAt(word, 0, character);
    return word.substr(0, length > 0 ? static_cast<std::size_t>(length) : 1);
}

// Compares exactly, case included: "JR" or "iii" is not taken for a suffix.
bool isSuffix(std::string_view word) {
    constexpr std::array<std::string_view, 7> kSuffixes{"Jr.", "Jr",  "Sr.", "Sr",
                                                        "II",  "III", "IV"};
    for (std::string_view s : kSuffixes)
        if (word == s)
            return true;
    return false;
}

// Joins the words from `from` up to but not including `to` with single spaces, so "De  Aza" split
// and joined again has one space.
std::string joined(const std::vector<std::string_view>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty())
            out += ' ';
        out += parts[i];
    }
    return out;
}

} // namespace

std::string rosterNameFromFull(std::string_view fullName) {
    std::vector<std::string_view> parts = words(fullName);
    // Two words are always left: "John Smith Jr." becomes "Smith, J", but in "Smith Jr." the
    // suffix stays and serves as the last name.
    while (parts.size() > 2 && isSuffix(parts.back()))
        parts.pop_back();
    if (parts.size() < 2)
        return joined(parts, 0, parts.size());
    return rosterNameFromParts(joined(parts, 1, parts.size()), parts[0]);
}

// Suffixes are not removed here, so a last name given as "Smith Jr." keeps its ending; only
// rosterNameFromFull drops them.
std::string rosterNameFromParts(std::string_view last, std::string_view first) {
    const std::string lastName = joined(words(last), 0, words(last).size());
    const std::vector<std::string_view> firstWords = words(first);
    if (firstWords.empty())
        return lastName;
    // Without a last name the first word is kept whole rather than cut to an initial.
    if (lastName.empty())
        return std::string(firstWords[0]);
    return lastName + ", " + std::string(firstCharacter(firstWords[0]));
}

std::optional<std::string> toRosterBytes(std::string_view utf8, std::size_t width) {
    std::string out;
    out.reserve(std::min(utf8.size(), width));
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t code = 0;
        char byte = 0;
        // Control characters (a line end among them) would break the line.
        const int length = utf8SequenceAt(utf8, at, code);
        // The length is tested first, as code means nothing after a failed decode. The second
        // range covers DEL and the control characters U+0080 to U+009F.
        if (length <= 0 || code < 0x20 || (code >= 0x7F && code < 0xA0) ||
            !unicodeToCp1252(code, byte))
            return std::nullopt;
        at += static_cast<std::size_t>(length);
        // Characters past the width are still checked, so an unusable one there refuses the whole
        // name. Each character adds one byte, so the cut cannot split one.
        if (out.size() < width)
            out += byte;
    }
    return out;
}

// A blank gives a space, which is a valid hand; nullopt is kept for text that is no known letter.
std::optional<char> rosterHand(std::string_view letter) {
    letter = trimmed(letter);
    if (letter.empty())
        return ' ';
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter[0]) {
    case 'R':
    case 'r':
        return 'R';
    case 'L':
    case 'l':
        return 'L';
    case 'B':
    case 'b':
    case 'S':
    case 's':
        return 'S';
    }
    return std::nullopt;
}

std::string teamCodeFromName(std::string_view name) {
    // Cut before the split, so that "Los Angeles Angels of Anaheim" ends in "Angels" and gives
    // "ANGELS".
    if (const std::size_t of = name.find(" of "); of != std::string_view::npos)
        name = name.substr(0, of);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < name.size();) {
        // After the last word find returns npos; the min turns it into the end of the text, and at
        // then moves past it and ends the loop.
        const std::size_t end = std::min(name.find(' ', at), name.size());
        if (end > at)
            words.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    if (words.empty())
        return {};
    // Nicknames of a colour and a word: Red Sox, White Sox, Blue Jays.
    constexpr std::string_view kColours[] = {"Red", "White", "Blue"};
    // In "Boston Red Sox" the last word is index 2 and index 1 is a colour, so the code starts at
    // 1 and gives "RED SOX". A lone word has none before it to test.
    std::size_t first = words.size() - 1;
    if (first > 0 &&
        std::find(std::begin(kColours), std::end(kColours), words[first - 1]) != std::end(kColours))
        --first;
    std::string out;
    for (std::size_t k = first; k < words.size(); ++k) {
        if (!out.empty())
            out += ' ';
        // Other characters are dropped, not replaced: "A's" gives "AS". The cast keeps the
        // argument within the range toupper accepts.
        for (char c : words[k])
            if (isAsciiLetterOrDigit(c))
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace zub
