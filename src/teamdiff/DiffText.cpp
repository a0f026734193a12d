// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "DiffText.h"

#include "QuotedInput.h"

namespace zub {

std::string quotedBytes(std::string_view bytes, std::size_t most) {
    return quotedInput(bytes, InputText::Windows1252, most);
}

std::string bareBytes(std::string_view bytes) {
    std::string text = quotedInput(bytes, InputText::Windows1252, kWholeInput);
    // The text in quotes when it prints, else the bytes' numbers.
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string_view trimmed(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
}

} // namespace zub
