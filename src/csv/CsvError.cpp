// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvError.h"

namespace zub {

CsvError::CsvError(const std::string& fileName, std::size_t row, std::size_t field,
                   const std::string& text)
    : FindingError(Finding{fileName, row, field, {}, Severity::Error, text}) {}

} // namespace zub
