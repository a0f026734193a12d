// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// An error that is a finding in an input: a read it ends (a table that is
// not CSV, a value no column takes). Its text is the finding's line, so the
// window's box and zub-team say it alike.

#include "Errors.h"
#include "Finding.h"

namespace zub {

class FindingError : public Error {
public:
    explicit FindingError(Finding finding)
        : Error(formatFinding(finding)), m_finding(std::move(finding)) {}

    const Finding& finding() const { return m_finding; }

private:
    Finding m_finding;
};

} // namespace zub
