// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Where the checks put their findings: one of each kind a line, each message
// written only when it is kept.

#include "QuotedInput.h"
#include "TeamCheck.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

inline Severity severityOf(FindingKind kind) {
    return kind < FindingKind::LongLine ? Severity::Error : Severity::Warning;
}

class FindingSink {
public:
    explicit FindingSink(std::vector<Finding>& findings) : m_findings(findings) {}

    // Line `number` (from 1) is checked next.
    void startLine(std::size_t number) {
        m_line = number;
        m_kinds = 0;
    }
    std::size_t line() const { return m_line; }
    bool has(FindingKind kind) const { return (m_kinds >> static_cast<int>(kind)) & 1U; }

    // A finding of the current line, unless it has one of that kind. The
    // message is made only then.
    template <typename Message> void add(FindingKind kind, std::size_t column, Message&& message) {
        if (has(kind))
            return;
        m_kinds |= std::uint32_t{1} << static_cast<int>(kind);
        m_findings.push_back(Finding{
            {}, m_line, column, {}, severityOf(kind), message(), static_cast<std::uint8_t>(kind)});
    }

    std::vector<Finding>& findings() { return m_findings; }

private:
    std::vector<Finding>& m_findings;
    std::size_t m_line = 0;
    std::uint32_t m_kinds = 0;
};

// A team file's bytes for a message: in quotes as their Windows-1252
// characters, or as byte numbers when they are not printable; whole.
inline std::string quoted(std::string_view bytes) {
    return quotedInput(bytes, InputText::Windows1252, kWholeInput);
}

} // namespace zub
