// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsNames.h"

#include "Cp1252.h"

#include <array>
#include <vector>

namespace zub {

namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ')
            ++end;
        if (end > at)
            out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// The first character of a UTF-8 word, whole: "Á" is two bytes.
std::string_view firstCharacter(std::string_view word) {
    if (word.empty())
        return word;
    const auto lead = static_cast<unsigned char>(word[0]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return word.substr(0, std::min(length, word.size()));
}

bool isSuffix(std::string_view word) {
    constexpr std::array<std::string_view, 7> kSuffixes{"Jr.", "Jr",  "Sr.", "Sr",
                                                        "II",  "III", "IV"};
    for (std::string_view s : kSuffixes)
        if (word == s)
            return true;
    return false;
}

std::string joined(const std::vector<std::string_view>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty())
            out += ' ';
        out += parts[i];
    }
    return out;
}

// The next code point of UTF-8 text, or false for bytes that are not UTF-8.
bool nextCodePoint(std::string_view text, std::size_t& at, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int more = 0;
    if (lead < 0x80) {
        out = lead;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        out = lead & 0x1F;
        more = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        out = lead & 0x0F;
        more = 2;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        out = lead & 0x07;
        more = 3;
    } else {
        return false;
    }
    ++at;
    for (int k = 0; k < more; ++k, ++at) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return false;
        out = (out << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    return !(more == 2 && out < 0x800) && !(more == 3 && (out < 0x10000 || out > 0x10FFFF));
}

} // namespace

std::string rosterNameFromFull(std::string_view fullName) {
    std::vector<std::string_view> parts = words(fullName);
    while (parts.size() > 2 && isSuffix(parts.back()))
        parts.pop_back();
    if (parts.size() < 2)
        return joined(parts, 0, parts.size());
    return rosterNameFromParts(joined(parts, 1, parts.size()), parts[0]);
}

std::string rosterNameFromParts(std::string_view last, std::string_view first) {
    const std::string lastName = joined(words(last), 0, words(last).size());
    const std::vector<std::string_view> firstWords = words(first);
    if (firstWords.empty())
        return lastName;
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
        if (!nextCodePoint(utf8, at, code) || code < 0x20 || (code >= 0x7F && code < 0xA0) ||
            !unicodeToCp1252(code, byte))
            return std::nullopt;
        if (out.size() < width)
            out += byte;
    }
    return out;
}

std::optional<char> rosterHand(std::string_view letter) {
    while (!letter.empty() && letter.back() == ' ')
        letter.remove_suffix(1);
    while (!letter.empty() && letter.front() == ' ')
        letter.remove_prefix(1);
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

} // namespace zub
