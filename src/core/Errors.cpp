// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "Errors.h"

#include "Utf8.h"

#include <climits>

namespace zub {

// Composes the messages of the editor's errors: each constructor builds its text and hands it to
// Error, which keeps it for what(). A system reason travels beside the text, not inside it.
// errorBoxText then finishes a message for display.
ERangeError::ERangeError() : Error("Range check error") {}

EListError::EListError(int index)
    : Error("List index out of bounds (" + std::to_string(index) + ")"), m_index(index) {}

EConvertError::EConvertError(const std::string& text)
    : Error("'" + cp1252ToUtf8(text) + "' is not a valid integer value") {}

EFOpenError::EFOpenError(const std::string& fileName, std::string reason)
    : Error("Cannot open file " + fileName, std::move(reason)) {}

EFCreateError::EFCreateError(const std::string& fileName, std::string reason)
    : Error("Cannot create file " + fileName, std::move(reason)) {}

EWriteError::EWriteError(std::string reason, std::string fileName)
    : Error("Stream write error", std::move(reason)), m_fileName(std::move(fileName)) {}

ELineTooLong::ELineTooLong(const std::string& fileName, int lineNumber, std::size_t maxLength)
    : Error("Cannot open file " + fileName + ": line " + std::to_string(lineNumber) +
            " is longer than " + std::to_string(maxLength) + " characters") {}

ETooManyLines::ETooManyLines()
    : Error("The roster holds at most " + std::to_string(INT_MAX) + " lines") {}

ETooManyLines::ETooManyLines(const std::string& fileName, std::size_t mostLines)
    : Error("Cannot open file " + fileName + ": more than " + std::to_string(mostLines) +
            " lines") {}

EMaskError::EMaskError() : Error("Invalid input value.  Use escape key to abandon changes") {}

std::string errorBoxText(const std::string& message) {
    // The empty test guards back(), which needs a character. The cast matters for a message ending
    // in a UTF-8 byte of 0x80 or more: as a signed char it would be negative and get no full stop.
    // A final ")" is 41, below "." at 46, so that message stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace zub
