// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvReader.h"

#include "CsvTextDecoder.h"
#include "Errors.h"
#include "FileSystem.h"
#include "Utf8.h"

#include <csv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>

namespace zub {

namespace {

constexpr char kSeparators[] = {',', ';', '\t'};

// libcsv is given the text this much at a time, and the field it holds is
// measured in between: a field that never ends costs the limit and one
// stretch before it is refused.
constexpr std::size_t kStretch = 64 << 10;
// libcsv grows its field by a fixed block (128 bytes unless told), each
// growth a realloc: where realloc copies (always, under AddressSanitizer) a
// field cost the square of its length. Fields stay under the limit and a
// stretch, so a larger block keeps the growths to a handful.
constexpr std::size_t kFieldBlock = 16 << 10;
// The row's buffer keeps its room for the next row unless a long row left
// more than this: the room kept stays small.
constexpr std::size_t kRoomKept = 64 << 10;
// libcsv's state while a quoted field may just have ended (libcsv 3.0.3):
// the closing quote is then in its buffer.
constexpr int kFieldMightHaveEnded = 3;

// Nonzero when one of the eight bytes of `word` is `byte` (a byte above one
// that is may show too, so a nonzero word is then looked at byte by byte).
constexpr std::uint64_t holdsByte(std::uint64_t word, char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (x - kOnes) & ~x & (kOnes << 7);
}

// Spaces around an unquoted field are kept: a team's names and blank columns
// are spaces.
int noSpace(unsigned char) {
    return 0;
}

} // namespace

struct CsvReader::State {
    // An unbroken stretch of empty rows of one width, held back until a row
    // with a value follows: empty rows at the end are dropped. The runs held
    // are the rows just before the one being read.
    struct EmptyRun {
        std::size_t count;
        std::size_t fields;
    };

    std::string fileName;
    RowHandler onRow;
    CsvLimits limits;
    csv_parser parser{};

    CsvTextDecoder decoder;

    // Until the first row has been seen (or as much of it as a row may
    // hold), the text waits here.
    bool separatorKnown = false;
    bool firstRowSeen = false;
    std::string pending;
    std::size_t scanned = 0; // bytes of the first row looked at
    bool inQuotes = false;
    std::size_t separatorCounts[3] = {0, 0, 0};
    char separator = ',';

    std::string converted; // a Windows-1252 field as UTF-8

    std::size_t row = 1; // the row being read
    // The row's fields one after another in one buffer, where each ends,
    // and the views of them the handler is given.
    std::string rowText;
    std::vector<std::size_t> fieldEnds;
    std::vector<std::string_view> fieldViews;
    std::size_t fieldCount = 0;
    std::size_t rowBytes = 0; // the row's fields so far, each with its separator
    bool crEnded = false;     // the last row ended at a CR: a LF next belongs to it
    std::vector<EmptyRun> heldEmpty;

    std::exception_ptr error;

    // The scan of rows before they are split (CsvRowFilter): it follows
    // libcsv's own states for quotes, so it ends a row where libcsv does.
    enum class ScanState { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    struct Place {
        std::size_t start;
        std::size_t size;
    };
    std::optional<CsvRowFilter> filter;
    bool scanning = false;
    ScanState scanState = ScanState::FieldStart;
    bool rowBegun = false;     // a byte of a row other than a line end seen
    bool rowPassing = false;   // the row goes to the full read whatever it holds
    bool scanKinds[256] = {};  // a separator or a line end
    bool rowUncounted = false; // the row's fields after those looked at not counted
    std::size_t rowStart = 0;  // in the piece being scanned
    std::size_t rowBase = 0;   // the row's bytes before the piece (in `carry`)
    std::size_t scanColumn = 0;
    std::size_t fieldStart = 0; // from the row's start
    std::size_t longestField = 0;
    std::size_t nextWanted = 0; // in filter->columns
    std::vector<Place> wantedAt;
    std::vector<std::string_view> wantedFields;
    std::string carry; // a row not yet judged, begun in earlier pieces

    // Which stretch of the text is being parsed, the last one that held a
    // byte outside ASCII, and the stretch in which the last field ended: a
    // field read wholly from stretches of ASCII is valid UTF-8 without a look.
    std::size_t stretch = 0;
    std::size_t lastNonAsciiStretch = 0;
    bool anyNonAscii = false;
    std::size_t fieldEndStretch = 0;

    void takeText(std::string_view bytes) {
        if (!separatorKnown) {
            const std::size_t used = scanFirstRow(bytes);
            pending.append(bytes.substr(0, used));
            if (!firstRowSeen)
                return;
            decideSeparator();
            bytes.remove_prefix(used);
        }
        // The scan starts where libcsv is between rows: after the header.
        if (!scanning && filter && parser.pstate == 0)
            scanning = true;
        if (scanning)
            scanRows(bytes);
        else
            parse(bytes);
    }

    void scanRows(std::string_view bytes) {
        if (!scanKinds[static_cast<unsigned char>('\n')]) {
            for (const char c : {separator, '\r', '\n'})
                scanKinds[static_cast<unsigned char>(c)] = true;
        }
        const char* const text = bytes.data();
        const std::size_t size = bytes.size();
        std::size_t run = 0; // the first byte not yet given to the full read
        for (std::size_t i = 0; i < size; ++i) {
            if (!rowBegun) {
                // A blank line or the LF of a CR LF: the full read's.
                if (text[i] == '\r' || text[i] == '\n')
                    continue;
                beginRow(i);
            }
            switch (scanState) {
            case ScanState::Quoted: {
                // Everything up to the next quote is the field's.
                const void* quote = std::memchr(text + i, '"', size - i);
                if (quote == nullptr) {
                    i = size;
                    continue;
                }
                i = static_cast<std::size_t>(static_cast<const char*>(quote) - text);
                scanState = ScanState::QuoteInQuoted;
                continue;
            }
            case ScanState::QuoteInQuoted:
                // A doubled quote, or text after a closing one, goes on
                // with the quoted field, as in libcsv.
                if (!scanKinds[static_cast<unsigned char>(text[i])]) {
                    scanState = ScanState::Quoted;
                    continue;
                }
                break;
            case ScanState::FieldStart:
                if (text[i] == '"') {
                    scanState = ScanState::Quoted;
                    if (wantsColumn())
                        passRow();
                    continue;
                }
                [[fallthrough]];
            case ScanState::Unquoted:
                if (nextWanted == filter->columns.size()) {
                    // The fields looked at are found: only the row's end is
                    // sought, and a quoted field on the way.
                    i = seekRowEnd(text, size, i);
                    if (i == size || text[i] == '"')
                        continue;
                    break;
                }
                // A quote inside an unquoted field is one of its characters.
                scanState = ScanState::Unquoted;
                while (i < size && !scanKinds[static_cast<unsigned char>(text[i])])
                    ++i;
                if (i == size)
                    continue;
                break;
            }
            // A separator or a line end.
            endScannedField(i);
            if ((text[i] == '\r' || text[i] == '\n') && endScannedRow(bytes, i, run))
                run = i + 1;
        }
        if (rowBegun && !rowPassing) {
            // The row goes on in the next piece: what came before it is read,
            // the row waits, unless it is already longer than a row may be.
            const std::size_t from = carry.empty() ? rowStart : 0;
            parse(bytes.substr(run, from - run));
            carry.append(bytes.substr(from));
            rowStart = 0;
            rowBase = carry.size();
            if (carry.size() >= limits.rowBytes)
                passRow();
        } else {
            parse(bytes.substr(run));
            rowStart = 0;
            rowBase = 0;
        }
    }

    // From text[at], in a field not quoted or at a field's start: the line
    // end that ends the row, or the quote that opens a field (the state then
    // Quoted, the next byte the field's), or the end of the text.
    std::size_t seekRowEnd(const char* text, std::size_t size, std::size_t at) {
        rowUncounted = true;
        std::size_t j = at;
        // Eight bytes at a time while none of them may matter.
        for (std::uint64_t word; j + 8 <= size; j += 8) {
            std::memcpy(&word, text + j, 8);
            if (holdsByte(word, '\r') | holdsByte(word, '\n') | holdsByte(word, '"'))
                break;
        }
        for (; j < size; ++j) {
            const char c = text[j];
            if (c == '\r' || c == '\n')
                return j;
            if (c != '"')
                continue;
            // Only a quote that begins a field opens one.
            if (j == at ? scanState == ScanState::FieldStart : text[j - 1] == separator) {
                scanState = ScanState::Quoted;
                return j;
            }
        }
        scanState = text[size - 1] == separator ? ScanState::FieldStart : ScanState::Unquoted;
        return size;
    }

    void beginRow(std::size_t at) {
        rowBegun = true;
        rowPassing = false;
        rowUncounted = false;
        rowStart = at;
        rowBase = 0;
        scanColumn = 0;
        fieldStart = 0;
        longestField = 0;
        nextWanted = 0;
        wantedAt.clear();
        scanState = ScanState::FieldStart;
    }

    bool wantsColumn() const {
        return nextWanted < filter->columns.size() && filter->columns[nextWanted] == scanColumn;
    }

    // The row goes to the full read: so do the bytes of it held back.
    void passRow() {
        rowPassing = true;
        if (!carry.empty()) {
            const std::string held = std::move(carry);
            carry = std::string();
            parse(held);
        }
    }

    void endScannedField(std::size_t at) {
        const std::size_t end = rowBase + (at - rowStart);
        const std::size_t size = end - fieldStart;
        longestField = std::max(longestField, size);
        if (wantsColumn()) {
            wantedAt.push_back({fieldStart, size});
            ++nextWanted;
        }
        ++scanColumn;
        fieldStart = end + 1;
        scanState = ScanState::FieldStart;
    }

    // The row ends at bytes[at]; whether it was skipped (its bytes up to
    // `at` kept from the full read).
    bool endScannedRow(std::string_view bytes, std::size_t at, std::size_t run) {
        rowBegun = false;
        if (rowPassing)
            return false;
        const std::size_t size = rowBase + (at - rowStart);
        const std::size_t held = carry.size();
        std::string_view text;
        if (held == 0) {
            text = bytes.substr(rowStart, size);
        } else {
            carry.append(bytes.substr(0, at));
            text = carry;
        }
        // What the full read would refuse, or judge by every byte, it reads.
        const bool judged =
            nextWanted == filter->columns.size() && size < limits.rowBytes &&
            // A row of `size` bytes has at most size + 1 fields.
            (rowUncounted ? size <= limits.fieldBytes && size < limits.rowFields
                          : longestField <= limits.fieldBytes && scanColumn <= limits.rowFields) &&
            (decoder.mark() == CsvTextDecoder::Mark::None || isAscii(text));
        bool skip = false;
        // A row whose fields looked at are all empty may be an empty row,
        // which the full read holds back: it reads it.
        const bool anyValue = std::any_of(wantedAt.begin(), wantedAt.end(),
                                          [](const Place& place) { return place.size > 0; });
        if (judged && anyValue) {
            wantedFields.clear();
            for (const Place& place : wantedAt)
                wantedFields.push_back(text.substr(place.start, place.size));
            skip = !filter->mayWant(wantedFields);
        }
        if (!skip) {
            if (held > 0) {
                carry.resize(held);
                passRow();
            }
            return false;
        }
        if (held == 0)
            parse(bytes.substr(run, rowStart - run));
        carry.clear();
        skipRow(bytes[at]);
        return true;
    }

    // A row turned away unsplit counts as the full read would count it.
    void skipRow(char lineEnd) {
        try {
            deliverHeldEmpty();
        } catch (...) {
            error = std::current_exception();
            throw;
        }
        ++row;
        crEnded = lineEnd == '\r';
    }

    // Counts the separators of the first row in the next bytes; how many of
    // them were looked at. A first row longer than a row may be is judged by
    // as much as a row may hold.
    std::size_t scanFirstRow(std::string_view bytes) {
        std::size_t at = 0;
        while (at < bytes.size() && !firstRowSeen) {
            const char c = bytes[at++];
            if (c == '"')
                inQuotes = !inQuotes;
            else if (!inQuotes && (c == '\r' || c == '\n'))
                firstRowSeen = true;
            else if (!inQuotes)
                for (int i = 0; i < 3; ++i)
                    separatorCounts[i] += c == kSeparators[i];
            if (++scanned > limits.rowBytes)
                firstRowSeen = true;
        }
        return at;
    }

    void decideSeparator() {
        separatorKnown = true;
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (separatorCounts[i] > separatorCounts[best])
                best = i;
        separator = kSeparators[best];
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        const std::string text = std::move(pending);
        pending = std::string();
        parse(text);
    }

    void finish() {
        takeText(decoder.finish());
        // A last row without a line end is read in full.
        if (!carry.empty())
            passRow();
        if (!separatorKnown)
            decideSeparator();
        // A quoted field still open at the end would take the rest of the
        // text silently; libcsv reports it only in its strict mode, so its
        // state says it here (2 is FIELD_BEGUN in libcsv 3.0.3).
        if (parser.quoted && parser.pstate == 2)
            fail(fieldCount + 1, "a quoted field is not closed by the end of the text");
        if (csv_fini(&parser, onField, onRowEnd, this) != 0)
            failParse();
        rethrow();
    }

    void parse(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size(); at += kStretch) {
            const std::string_view part = bytes.substr(at, kStretch);
            ++stretch;
            if (!isAscii(part)) {
                lastNonAsciiStretch = stretch;
                anyNonAscii = true;
            }
            if (csv_parse(&parser, part.data(), part.size(), onField, onRowEnd, this) < part.size())
                failParse();
            rethrow();
            // The field libcsv holds, as long as it is if it ends here.
            std::size_t open = parser.entry_pos;
            if (parser.pstate == kFieldMightHaveEnded)
                open -= std::min(open, parser.spaces + 1);
            checkLength(open);
        }
    }

    // Refuses a field of `size` bytes, the next in the row, that passes a
    // limit: the one it passes first, whether the field is whole or still
    // being read, so the message is the same however the text is cut.
    void checkLength(std::size_t size) {
        const bool longField = size > limits.fieldBytes;
        const bool longRow = rowBytes + size > limits.rowBytes;
        if (longField && (!longRow || rowBytes + limits.fieldBytes <= limits.rowBytes))
            fail(fieldCount + 1,
                 "the field is longer than " + std::to_string(limits.fieldBytes) + " bytes");
        if (longRow)
            fail(fieldCount + 1,
                 "the row is longer than " + std::to_string(limits.rowBytes) + " bytes");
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

    // Each field comes here: its common case is kept to a few tests and a
    // copy, in one function.
    static void onField(void* data, std::size_t size, void* self) {
        auto& s = *static_cast<State*>(self);
        if (s.error)
            return;
        // libcsv is C: nothing may be thrown through it, so a failure is kept
        // and thrown once csv_parse has returned.
        try {
            std::string_view field(static_cast<const char*>(data), size);
            if (size > s.limits.fieldBytes || s.rowBytes + size > s.limits.rowBytes ||
                s.fieldCount == s.limits.rowFields) [[unlikely]]
                s.refuse(size);
            s.rowBytes += size + 1;
            const bool asciiSince = !s.anyNonAscii || s.lastNonAsciiStretch < s.fieldEndStretch;
            s.fieldEndStretch = s.stretch;
            if (!asciiSince && !isValidUtf8(field))
                field = s.notUtf8(field);
            s.rowText.append(field.data(), field.size());
            s.fieldEnds.push_back(s.rowText.size());
            ++s.fieldCount;
        } catch (...) {
            s.error = std::current_exception();
        }
    }

    // A field that is not UTF-8: Windows-1252, unless the text's mark says
    // otherwise.
    std::string_view notUtf8(std::string_view field) {
        if (decoder.mark() == CsvTextDecoder::Mark::Utf8)
            fail(fieldCount + 1, "the text is not valid UTF-8");
        if (decoder.mark() == CsvTextDecoder::Mark::Utf16)
            fail(fieldCount + 1, "the text is not valid UTF-16");
        converted.clear();
        appendCp1252AsUtf8(converted, field);
        return converted;
    }

    [[noreturn]] void refuse(std::size_t size) {
        checkLength(size);
        fail(fieldCount + 1,
             "the row has more than " + std::to_string(limits.rowFields) + " fields");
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
        fieldEndStretch = stretch;
        if (fieldCount == 0) {
            // A line end outside any row: the LF of a CR LF, or a blank line.
            if (c == '\n' && crEnded) {
                crEnded = false;
                return;
            }
            setEmptyField();
        }
        crEnded = c == '\r';
        if (rowText.empty()) {
            if (!heldEmpty.empty() && heldEmpty.back().fields == fieldCount)
                ++heldEmpty.back().count;
            else if (heldEmpty.size() < limits.emptyRowRuns)
                heldEmpty.push_back({1, fieldCount});
            else
                fail(0, "more than " + std::to_string(limits.emptyRowRuns) +
                            " runs of empty rows of different widths follow one another");
        } else {
            deliverHeldEmpty();
            fieldViews.clear();
            std::size_t start = 0;
            for (const std::size_t end : fieldEnds) {
                fieldViews.emplace_back(rowText.data() + start, end - start);
                start = end;
            }
            onRow(row, fieldViews);
        }
        ++row;
        fieldCount = 0;
        rowBytes = 0;
        if (rowText.capacity() > kRoomKept)
            rowText = std::string();
        rowText.clear();
        fieldEnds.clear();
    }

    void setEmptyField() {
        fieldEnds.assign(1, 0);
        fieldCount = 1;
    }

    void deliverHeldEmpty() {
        std::size_t number = row;
        for (const EmptyRun& run : heldEmpty)
            number -= run.count;
        std::vector<std::string_view> empty;
        for (const EmptyRun& run : heldEmpty) {
            empty.assign(run.fields, std::string_view());
            for (std::size_t i = 0; i < run.count; ++i)
                onRow(number++, empty);
        }
        heldEmpty.clear();
    }
};

CsvReader::CsvReader(std::string fileName, RowHandler onRow, CsvLimits limits)
    : m_state(std::make_unique<State>()) {
    m_state->fileName = std::move(fileName);
    m_state->onRow = std::move(onRow);
    m_state->limits = limits;
    // Not strict: spreadsheets take a quote inside an unquoted field as a
    // character (37°36'37.8"N), and so does the reader.
    if (csv_init(&m_state->parser, CSV_REPALL_NL) != 0)
        throw std::bad_alloc();
    csv_set_space_func(&m_state->parser, noSpace);
    csv_set_blk_size(&m_state->parser, kFieldBlock);
}

CsvReader::~CsvReader() {
    csv_free(&m_state->parser);
}

void CsvReader::feed(std::string_view bytes) {
    m_state->rethrow();
    m_state->takeText(m_state->decoder.decode(bytes));
}

void CsvReader::finish() {
    m_state->rethrow();
    m_state->finish();
}

char CsvReader::separator() const {
    return m_state->separator;
}

void CsvReader::skipRowsUnless(CsvRowFilter filter) {
    m_state->filter = std::move(filter);
}

void readCsvText(std::string_view text, const std::string& fileName,
                 const CsvReader::RowHandler& onRow) {
    CsvReader reader(fileName, onRow);
    reader.feed(text);
    reader.finish();
}

namespace {

// Feeds the file to the reader piece by piece, until its end, until `done`
// turns true after a piece, or once `most` bytes are read. Whether the
// file's end was reached.
bool feedFile(const std::string& fileName, CsvReader& reader, std::size_t piece, std::uint64_t most,
              const bool& done) {
    InputFile file;
    if (!file.open(fileName))
        throw EFOpenError(fileName, file.failure());
    std::string bytes(piece, '\0');
    for (std::uint64_t offset = 0; !done && offset < most;) {
        const std::optional<std::size_t> got = file.readAt(offset, bytes.data(), bytes.size());
        if (!got)
            throw EFOpenError(fileName);
        if (*got == 0)
            return true;
        reader.feed(std::string_view(bytes).substr(0, *got));
        offset += *got;
    }
    return false;
}

} // namespace

void readCsvFile(const std::string& fileName, const CsvReader::RowHandler& onRow) {
    readCsvFile(fileName, onRow, {});
}

void readCsvFile(const std::string& fileName, const CsvReader::RowHandler& onRow,
                 const CsvFilterFromHeader& filterFromHeader) {
    constexpr std::size_t kPiece = 256 << 10;
    CsvReader* self = nullptr;
    CsvReader reader(fileName, [&](std::size_t row, CsvRow fields) {
        if (row == 1 && filterFromHeader) {
            std::optional<CsvRowFilter> filter = filterFromHeader(fields);
            onRow(row, fields);
            if (filter)
                self->skipRowsUnless(std::move(*filter));
            return;
        }
        onRow(row, fields);
    });
    self = &reader;
    const bool never = false;
    feedFile(fileName, reader, kPiece, std::numeric_limits<std::uint64_t>::max(), never);
    reader.finish();
}

std::optional<std::vector<std::string>> readCsvHeader(const std::string& fileName,
                                                      std::uint64_t most) {
    constexpr std::size_t kPiece = 64 << 10;
    std::optional<std::vector<std::string>> header;
    bool done = false;
    CsvReader reader(fileName, [&](std::size_t, CsvRow fields) {
        if (!done)
            header.emplace(fields.begin(), fields.end());
        done = true;
    });
    if (feedFile(fileName, reader, kPiece, most, done) && !done)
        reader.finish();
    return header;
}

} // namespace zub
