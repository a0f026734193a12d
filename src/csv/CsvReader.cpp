// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvReader.h"

#include "Errors.h"
#include "FileSystem.h"
#include "Utf8.h"

#include <csv.h>

#include <algorithm>
#include <exception>
#include <new>

namespace zub {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// How much of a text without the mark decides between UTF-8 and Windows-1252.
constexpr std::size_t kEncodingSample = 64 << 10;
constexpr char kSeparators[] = {',', ';', '\t'};

// Spaces around an unquoted field are kept: a team's names and blank columns
// are spaces.
int noSpace(unsigned char) {
    return 0;
}

} // namespace

struct CsvReader::State {
    // An unbroken stretch of empty rows, held back until a row with a value
    // follows: empty rows at the end are dropped.
    struct EmptyRun {
        std::size_t first;
        std::size_t count;
        std::size_t fields;
    };

    std::string fileName;
    RowHandler onRow;
    csv_parser parser{};

    // Before the first row is known, the text waits here.
    bool decided = false;
    std::string pending;
    std::size_t scanned = 0; // of `pending`, for the first row's separators
    bool inQuotes = false;
    bool firstRowEnded = false;
    std::size_t separatorCounts[3] = {0, 0, 0};

    bool windows1252 = false;
    char separator = ',';
    std::string converted; // a piece of Windows-1252 text as UTF-8

    std::size_t row = 1; // the row being read
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;
    bool crEnded = false; // the last row ended at a CR: a LF next belongs to it
    std::vector<EmptyRun> heldEmpty;

    std::exception_ptr error;

    // Which piece of the text is being parsed, the last one that held a byte
    // outside ASCII, and the piece in which the last field ended: a field
    // read wholly from pieces of ASCII is valid UTF-8 without a look.
    std::size_t piece = 0;
    std::size_t lastNonAsciiPiece = 0;
    bool anyNonAscii = false;
    std::size_t fieldEndPiece = 0;

    void scanFirstRow() {
        for (; scanned < pending.size() && !firstRowEnded; ++scanned) {
            const char c = pending[scanned];
            if (c == '"')
                inQuotes = !inQuotes;
            else if (inQuotes)
                continue;
            else if (c == '\r' || c == '\n')
                firstRowEnded = true;
            else
                for (int i = 0; i < 3; ++i)
                    separatorCounts[i] += c == kSeparators[i];
        }
    }

    bool hasBom() const { return pending.compare(0, kBom.size(), kBom) == 0; }

    bool canDecide() const {
        if (pending.size() < kBom.size() && kBom.starts_with(pending))
            return false;
        // A byte past the sample tells whether a sequence cut at its end goes on.
        return firstRowEnded && (hasBom() || pending.size() > kEncodingSample);
    }

    void decide() {
        decided = true;
        const bool bom = hasBom();
        if (!bom) {
            const std::size_t sample = std::min(pending.size(), kEncodingSample);
            windows1252 =
                !isValidUtf8(std::string_view(pending).substr(0, sample), sample < pending.size());
        }
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (separatorCounts[i] > separatorCounts[best])
                best = i;
        separator = kSeparators[best];
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        std::string text = std::move(pending);
        pending = std::string();
        parse(std::string_view(text).substr(bom ? kBom.size() : 0));
    }

    void parse(std::string_view bytes) {
        if (windows1252) {
            converted.clear();
            appendCp1252AsUtf8(converted, bytes);
            bytes = converted;
        }
        ++piece;
        if (!windows1252 && !isAscii(bytes)) {
            lastNonAsciiPiece = piece;
            anyNonAscii = true;
        }
        if (csv_parse(&parser, bytes.data(), bytes.size(), onField, onRowEnd, this) < bytes.size())
            failParse();
        rethrow();
    }

    void failParse() {
        rethrow();
        switch (csv_error(&parser)) {
        case CSV_ENOMEM:
            throw std::bad_alloc();
        case CSV_ETOOBIG:
            fail(fieldCount + 1, "the field is too long");
        default:
            fail(fieldCount + 1, "the text cannot be read as CSV");
        }
    }

    [[noreturn]] void fail(std::size_t field, const std::string& text) {
        error = std::make_exception_ptr(CsvError(fileName, row, field, text));
        std::rethrow_exception(error);
    }

    void rethrow() const {
        if (error)
            std::rethrow_exception(error);
    }

    static void onField(void* data, std::size_t size, void* self) {
        auto& s = *static_cast<State*>(self);
        if (s.error)
            return;
        // libcsv is C: nothing may be thrown through it, so a failure is kept
        // and thrown once csv_parse has returned.
        try {
            const std::string_view field(static_cast<const char*>(data), size);
            const bool asciiSince = !s.anyNonAscii || s.lastNonAsciiPiece < s.fieldEndPiece;
            s.fieldEndPiece = s.piece;
            if (!s.windows1252 && !asciiSince && !isValidUtf8(field))
                s.fail(s.fieldCount + 1, "the text is not valid UTF-8");
            if (s.fieldCount < s.fields.size())
                s.fields[s.fieldCount].assign(field);
            else
                s.fields.emplace_back(field);
            ++s.fieldCount;
        } catch (...) {
            s.error = std::current_exception();
        }
    }

    static void onRowEnd(int c, void* self) {
        auto& s = *static_cast<State*>(self);
        if (s.error)
            return;
        try {
            s.endRow(c);
        } catch (...) {
            s.error = std::current_exception();
        }
    }

    void endRow(int c) {
        fieldEndPiece = piece;
        if (fieldCount == 0) {
            // A line end outside any row: the LF of a CR LF, or a blank line.
            if (c == '\n' && crEnded) {
                crEnded = false;
                return;
            }
            setEmptyField();
        }
        crEnded = c == '\r';
        fields.resize(fieldCount);
        const bool empty = std::all_of(fields.begin(), fields.end(),
                                       [](const std::string& f) { return f.empty(); });
        if (empty) {
            if (!heldEmpty.empty() && heldEmpty.back().fields == fieldCount)
                ++heldEmpty.back().count;
            else
                heldEmpty.push_back({row, 1, fieldCount});
        } else {
            deliverHeldEmpty();
            onRow(row, fields);
        }
        ++row;
        fieldCount = 0;
    }

    void setEmptyField() {
        if (fields.empty())
            fields.emplace_back();
        fields[0].clear();
        fieldCount = 1;
    }

    void deliverHeldEmpty() {
        std::vector<std::string> empty;
        for (const EmptyRun& run : heldEmpty) {
            for (std::size_t i = 0; i < run.count; ++i) {
                empty.assign(run.fields, std::string());
                onRow(run.first + i, empty);
            }
        }
        heldEmpty.clear();
    }
};

CsvReader::CsvReader(std::string fileName, RowHandler onRow) : m_state(std::make_unique<State>()) {
    m_state->fileName = std::move(fileName);
    m_state->onRow = std::move(onRow);
    // Not strict: spreadsheets take a quote inside an unquoted field as a
    // character (37°36'37.8"N), and so does the reader.
    if (csv_init(&m_state->parser, CSV_REPALL_NL) != 0)
        throw std::bad_alloc();
    csv_set_space_func(&m_state->parser, noSpace);
}

CsvReader::~CsvReader() {
    csv_free(&m_state->parser);
}

void CsvReader::feed(std::string_view bytes) {
    State& s = *m_state;
    s.rethrow();
    if (s.decided) {
        s.parse(bytes);
        return;
    }
    s.pending.append(bytes);
    s.scanFirstRow();
    if (s.canDecide())
        s.decide();
}

void CsvReader::finish() {
    State& s = *m_state;
    s.rethrow();
    if (!s.decided)
        s.decide();
    // A quoted field still open at the end would take the rest of the text
    // silently; libcsv reports it only in its strict mode, so its state says
    // it here (2 is FIELD_BEGUN in libcsv 3.0.3).
    if (s.parser.quoted && s.parser.pstate == 2)
        s.fail(s.fieldCount + 1, "a quoted field is not closed by the end of the text");
    if (csv_fini(&s.parser, State::onField, State::onRowEnd, &s) != 0)
        s.failParse();
    s.rethrow();
}

char CsvReader::separator() const {
    return m_state->separator;
}

bool CsvReader::isWindows1252() const {
    return m_state->windows1252;
}

void readCsvText(std::string_view text, const std::string& fileName,
                 const CsvReader::RowHandler& onRow) {
    CsvReader reader(fileName, onRow);
    reader.feed(text);
    reader.finish();
}

void readCsvFile(const std::string& fileName, const CsvReader::RowHandler& onRow) {
    constexpr std::size_t kPiece = 256 << 10;
    InputFile file;
    if (!file.open(fileName))
        throw EFOpenError(fileName, file.failure());
    CsvReader reader(fileName, onRow);
    std::string piece(kPiece, '\0');
    std::uint64_t offset = 0;
    for (;;) {
        const std::optional<std::size_t> got = file.readAt(offset, piece.data(), piece.size());
        if (!got)
            throw EFOpenError(fileName);
        if (*got == 0)
            break;
        reader.feed(std::string_view(piece).substr(0, *got));
        offset += *got;
    }
    reader.finish();
}

} // namespace zub
