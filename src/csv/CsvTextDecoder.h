// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A table's bytes as the parser reads them, as they come, in pieces cut
// anywhere: the byte-order mark taken off, and UTF-16 (a spreadsheet's
// "Unicode text", little- or big-endian by its mark) turned into UTF-8, also
// where a piece ends inside a code unit or between the halves of a
// surrogate pair. Other texts pass as they are.
//
// What is not UTF-16 comes out as bytes that are not UTF-8, where it stood,
// so that the field holding it is refused at its row and field: an unpaired
// surrogate as its own three-byte form (ED A0..BF xx), and a text that ends
// inside a code unit with a 0xFF byte.

#include <string>
#include <string_view>

namespace zub {

class CsvTextDecoder {
public:
    enum class Mark { None, Utf8, Utf16 };

    // The text of the next bytes, until the next call; nothing while they
    // may still be the start of a mark.
    std::string_view decode(std::string_view bytes);
    // What the end of the text leaves.
    std::string_view finish();

    // Known once a byte after the longest mark, or the end, has come.
    Mark mark() const { return m_mark; }

private:
    std::string_view settle(std::string_view head);
    std::string_view text(std::string_view bytes);
    void unit(char16_t unit);

    bool m_settled = false;
    Mark m_mark = Mark::None;
    std::string m_head; // the first bytes, while they may be a cut mark
    std::string m_out;  // a piece of UTF-16 as UTF-8, or the head and a piece

    bool m_bigEndian = false;
    bool m_hasByte = false; // the first byte of a code unit cut by a piece's end
    unsigned char m_byte = 0;
    char16_t m_high = 0; // a high surrogate waiting for its low half
};

} // namespace zub
