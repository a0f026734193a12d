// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The errors that end a handler. Their texts are the ones the user sees in the
// error box, so they are kept exactly; the error box adds the full stop.

#include <stdexcept>
#include <string>
#include <utility>

namespace zub {

// Every error of the editor; what() is UTF-8 text ready for the error box.
// An error of a file may also know why, in the system's words ("Permission
// denied"): the editor's box shows what() alone, zub-team adds the reason.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what, std::string reason = {})
        : std::runtime_error(what), m_reason(std::move(reason)) {}
    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

// A character position below 1 or beyond the end of a text.
class ERangeError : public Error {
public:
    ERangeError();
};

// A roster line outside the roster; -1 when no line is selected.
class EListError : public Error {
public:
    explicit EListError(int index);
    int index() const { return m_index; }

private:
    int m_index;
};

// A text that the integer conversion refuses; the text is quoted exactly.
class EConvertError : public Error {
public:
    // `text` is in the roster's bytes (Windows-1252); the message is UTF-8.
    explicit EConvertError(const std::string& text);
};

// A team file that cannot be opened for reading; the name is UTF-8.
class EFOpenError : public Error {
public:
    explicit EFOpenError(const std::string& fileName, std::string reason = {});
};

// A team file that cannot be created or replaced.
class EFCreateError : public Error {
public:
    explicit EFCreateError(const std::string& fileName, std::string reason = {});
};

// Not every byte of a team file could be written. The text names no file, as
// the error box says it; `fileName`, the file being saved, is for messages
// that name it (zub-team's).
class EWriteError : public Error {
public:
    explicit EWriteError(std::string reason = {}, std::string fileName = {});
    const std::string& fileName() const { return m_fileName; }

private:
    std::string m_fileName;
};

// A line longer than the roster list can give back.
class ELineTooLong : public Error {
public:
    ELineTooLong(const std::string& fileName, int lineNumber, std::size_t maxLength);
};

// More lines than the roster can number (its index is an int). With a file
// name: the file that holds them, which is refused whole.
class ETooManyLines : public Error {
public:
    ETooManyLines();
    ETooManyLines(const std::string& fileName, std::size_t mostLines);
};

// An entry field left with a required position empty.
class EMaskError : public Error {
public:
    EMaskError();
};

// The error box's rule: a full stop is added when the last character sorts
// after "." (so "Range check error." but "List index out of bounds (3)").
std::string errorBoxText(const std::string& message);

} // namespace zub
