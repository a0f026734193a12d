// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvTextDecoder.h"

#include "Utf8.h"

namespace zub {

namespace {

// Bytes are held in m_head until they can no longer be a cut mark; settle() then fixes the mark
// once, and later pieces go straight to text(). That returns unmarked and UTF-8 bytes as a view of
// its argument, while UTF-16 goes through unit() into m_out, with a half unit or high surrogate
// carried to the next piece. finish() comes last and flushes what is still held.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// An empty head counts as cut, so an empty first piece settles nothing. EF BB waits for more, EF
// 41 does not.
bool isCutMark(std::string_view head) {
    for (const std::string_view mark : {kUtf8Mark, kUtf16LeMark, kUtf16BeMark})
        if (head.size() < mark.size() && mark.starts_with(head))
            return true;
    return false;
}

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string_view CsvTextDecoder::decode(std::string_view bytes) {
    if (m_settled)
        return text(bytes);
    if (m_head.empty() && !isCutMark(bytes))
        return settle(bytes);
    m_head.append(bytes);
    if (isCutMark(m_head))
        return {};
    // The head is a few bytes and this piece: taken together, once.
    const std::string head = std::move(m_head);
    m_head = std::string();
    const std::string_view out = settle(head);
    if (m_mark == Mark::Utf16)
        return out;
    // Here `out` views the local `head`, which ends with this call, so the text is copied; UTF-16
    // is already in m_out.
    m_out.assign(out);
    return m_out;
}

std::string_view CsvTextDecoder::settle(std::string_view head) {
    m_settled = true;
    if (head.starts_with(kUtf8Mark)) {
        m_mark = Mark::Utf8;
        head.remove_prefix(kUtf8Mark.size());
    } else if (head.starts_with(kUtf16LeMark) || head.starts_with(kUtf16BeMark)) {
        m_mark = Mark::Utf16;
        m_bigEndian = head.starts_with(kUtf16BeMark);
        head.remove_prefix(kUtf16LeMark.size());
    }
    return text(head);
}

std::string_view CsvTextDecoder::text(std::string_view bytes) {
    if (m_mark != Mark::Utf16)
        return bytes;
    m_out.clear();
    m_out.reserve(bytes.size());
    const auto take = [&](unsigned char first, unsigned char second) {
        unit(static_cast<char16_t>(m_bigEndian ? first << 8 | second : second << 8 | first));
    };
    std::size_t at = 0;
    if (m_hasByte && !bytes.empty()) {
        m_hasByte = false;
        take(m_byte, static_cast<unsigned char>(bytes[0]));
        at = 1;
    }
    for (; at + 1 < bytes.size(); at += 2)
        take(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]));
    if (at < bytes.size()) {
        m_hasByte = true;
        m_byte = static_cast<unsigned char>(bytes[at]);
    }
    return m_out;
}

void CsvTextDecoder::unit(char16_t unit) {
    if (m_high != 0) {
        const char16_t high = m_high;
        m_high = 0;
        if (isLow(unit)) {
            // For example, D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(m_out, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // The unpaired high surrogate goes out first, then the current unit is handled on its own,
        // as it may be a high surrogate itself.
        appendUtf8(m_out, high);
    }
    if (isHigh(unit))
        m_high = unit;
    else
        appendUtf8(m_out, unit);
}

std::string_view CsvTextDecoder::finish() {
    if (!m_settled) {
        const std::string head = std::move(m_head);
        m_head = std::string();
        // A head still held here is shorter than the mark it began, so it comes out as plain bytes
        // with the mark left at None.
        m_out.assign(settle(head));
        return m_out;
    }
    m_out.clear();
    // The surrogate came before the odd byte, so it is written first.
    if (m_high != 0)
        appendUtf8(m_out, m_high);
    if (m_hasByte)
        m_out += '\xFF';
    m_high = 0;
    m_hasByte = false;
    return m_out;
}

} // namespace zub
