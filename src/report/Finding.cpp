// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "Finding.h"

#include "QuotedInput.h"

namespace zub {

// Builds a finding's line from left to right: place, severity word, header, message.
std::string_view severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    // Reached only by a value that is no enumerator, which then counts as the worst severity.
    return "error";
}

std::string formatFinding(std::string_view fileName, const Finding& finding) {
    std::string out(finding.file.empty() ? fileName : std::string_view(finding.file));
    if (!out.empty()) {
        if (finding.line > 0) {
            out += ':' + std::to_string(finding.line);
            if (finding.column > 0)
                out += ':' + std::to_string(finding.column);
        }
        out += ": ";
    }
    out += severityName(finding.severity);
    out += ": ";
    if (!finding.header.empty())
        out += bareInput(finding.header) + ": ";
    return out + finding.message;
}

} // namespace zub
