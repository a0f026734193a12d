// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "CsvReader.h"
#include "CsvWriter.h"

#include "CsvTestSupport.h"
#include "ErrorOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zub {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Feeds CSV texts to CsvReader and compares what its row handler receives, or the message that
// ends the read, with written expectations. Three tables of cases drive parameterised tests for
// dialects and encodings, for errors and limits, and for the scan that turns rows away before they
// are split. These run with the text in one call and again cut into small pieces, so a result that
// depends on where a piece ends shows up as a failure. In their tables of piece sizes, 0 stands
// for the whole text. The remaining tests cover files on disk, errors thrown by the handler, and
// CsvWriter, whose output is read back.
const std::string kBom = "\xEF\xBB\xBF";

// A text as a spreadsheet saves "Unicode text": UTF-16 after its mark.
std::string utf16(std::u16string_view text, bool bigEndian = false) {
    // The byte order mark comes first, in the order of the units that follow: FE FF before
    // big-endian text, FF FE before little-endian.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        // U+00F1 splits into 00 and F1 and is written F1 00 in little-endian order. The bytes are
        // appended as single characters, so a zero byte stays in the string and does not end it.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

struct DialectCase {
    const char* name;
    std::string text;
    Fields rows;
    char separator;
};

// "Peña" in UTF-8, and the G clef (U+1D11E), a surrogate pair in UTF-16.
const std::string kPena = "Pe\xC3\xB1"
                          "a";
// 1D11E less 10000 is D11E. Its upper ten bits are 34 and its lower ten 11E, which gives the pair
// D834 DD1E. The error cases below use these two units alone.
const std::string kClef = "\xF0\x9D\x84\x9E";

// Must stay below kBom, kPena and kClef, since strings in one file are initialised in the order
// they are defined. In "Semicolon" the first row holds two semicolons and one comma, so the
// semicolon wins and "c,d" stays one field. In "TieGoesToComma" there is one of each and the comma
// wins.
const DialectCase kDialects[] = {
    {"CommaCrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, ','},
    {"CommaLfNoLastEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, ','},
    {"OldMacCr", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, ','},
    {"Semicolon", "a;b;c,d\r\n1;2;2,5\r\n", {{"a", "b", "c,d"}, {"1", "2", "2,5"}}, ';'},
    {"Tab", "a\tb\n 1 \t2\n", {{"a", "b"}, {" 1 ", "2"}}, '\t'},
    {"TieGoesToComma", "a,b;c\n", {{"a", "b;c"}}, ','},
    {"SeparatorsInQuotesNotCounted", "\"a;b;c\",d\n", {{"a;b;c", "d"}}, ','},
    {"BomUtf8", kBom + "Name\r\n" + kPena + "\r\n", {{"Name"}, {kPena}}, ','},
    {"NoBomUtf8", "Name\n" + kPena + "\n", {{"Name"}, {kPena}}, ','},
    {"Windows1252",
     "Name\nPe\xF1"
     "a \x80\x81\n",
     {{"Name"}, {kPena + " \xE2\x82\xAC\xC2\x81"}},
     ','},
    // Each field is read in its own encoding: one invalid UTF-8 field does
    // not make the others Windows-1252, nor a valid one the others UTF-8.
    {"Windows1252FieldThenUtf8Field",
     "Pe\xF1"
     "a,Name\r\nx,\xC3\r\n" +
         kPena + ",Pe\xC3\xB1\xE9\r\n",
     {{kPena, "Name"}, {"x", "\xC3\x83"}, {kPena, "Pe\xC3\x83\xC2\xB1\xC3\xA9"}},
     ','},
    {"Utf8FieldAfterWindows1252Row", "caf\xE9\n" + kPena + "\n", {{"caf\xC3\xA9"}, {kPena}}, ','},
    {"Utf16LeTabs",
     utf16(u"Name\tClef\r\nPe\u00F1a\t\U0001D11E\r\n"),
     {{"Name", "Clef"}, {kPena, kClef}},
     '\t'},
    {"Utf16BeQuoted", utf16(u"\"a\u20AC,\",\U0001D11E\n", true), {{"a\xE2\x82\xAC,", kClef}}, ','},
    {"Utf16Empty", utf16(u""), {}, ','},
    {"QuotedSeparatorsQuotesNewlines", "a,\"b,\"\"c\"\"\r\nd\"\r\n", {{"a", "b,\"c\"\r\nd"}}, ','},
    {"QuoteInsideUnquotedIsACharacter", "a,b\"c\r\n", {{"a", "b\"c"}}, ','},
    {"EmptyQuotedAndUnquoted", "a,,\"\"\n", {{"a", "", ""}}, ','},
    {"TrailingEmptyRowsDropped", "a,b\r\n,\r\n\r\n\r\n", {{"a", "b"}}, ','},
    {"EmptyRowsInsideKept",
     "a,b\r\n,\r\n\r\nc,d\r\n",
     {{"a", "b"}, {"", ""}, {""}, {"c", "d"}},
     ','},
    {"OnlyEmptyRows", kBom + "\r\n,,\r\n", {}, ','},
    {"Empty", "", {}, ','},
    {"CutMarkAlone", "\xEF\xBB", {{"\xC3\xAF\xC2\xBB"}}, ','},
    {"LibreOfficeStrippedNumbers",
     "Slot;AB;ERA\n1;69;0\n",
     {{"Slot", "AB", "ERA"}, {"1", "69", "0"}},
     ';'},
};

// Holds no state of its own. The case carries the text, the rows and the separator.
class CsvDialect : public testing::TestWithParam<DialectCase> {};

// Pieces of one and three bytes cut the marks, UTF-8 sequences, UTF-16 code
// units and surrogate pairs.
TEST_P(CsvDialect, ReadsRowsWholeAndInPieces) {
    const DialectCase& c = GetParam();
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        std::vector<test::ReadRow> rows;
        // The handler copies the fields into strings, so that the rows can be compared after the
        // call that delivered them has returned.
        CsvReader reader("t.csv", [&](std::size_t n, CsvRow f) {
            rows.push_back({n, {f.begin(), f.end()}});
        });
        if (piece == 0)
            reader.feed(c.text);
        // For an empty text this loop feeds nothing at all, while the whole read feeds one empty
        // piece. Both must end with no rows and a comma.
        for (std::size_t at = 0; piece > 0 && at < c.text.size(); at += piece)
            reader.feed(std::string_view(c.text).substr(at, piece));
        // A last row without a line end, as "1,2" in "CommaLfNoLastEnd", can be known to be
        // complete only here, so the rows are compared after this call.
        reader.finish();
        EXPECT_EQ(test::fieldsOf(rows), c.rows) << "piece " << piece;
        EXPECT_EQ(reader.separator(), c.separator);
    }
}

// The case's name becomes part of the test's name. GoogleTest wants such names unique and made of
// letters, digits and underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Dialects, CsvDialect, testing::ValuesIn(kDialects),
                         [](const auto& info) { return std::string(info.param.name); });

// The text holds five line ends but four rows, because the one between "b" and "c" stands in
// quotes. Numbers count rows from 1, not lines of text, so "d" is row 4.
TEST(CsvReader, NumbersRowsAsASpreadsheetDoes) {
    // A quoted line end stays in its row; a blank line is a row.
    const auto rows = test::readRows("a\r\n\"b\r\nc\"\r\n\r\nd\r\n");
    // Ends the test on a wrong count, as the lines below index up to rows[3].
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (test::ReadRow{2, {"b\r\nc"}}));
    // A blank line is a row of one empty field, not a row without fields.
    EXPECT_EQ(rows[2], (test::ReadRow{3, {""}}));
    EXPECT_EQ(rows[3], (test::ReadRow{4, {"d"}}));
}

// Builds a path and creates nothing. The process id keeps test processes that run side by side
// from sharing a file; within one process the names passed in must differ.
std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zub-csv-" + std::to_string(::getpid()) + "-" + name);
}

TEST(CsvReader, ReadsAPeopleTableWhoseFirstAccentComesLate) {
    // As the databank's 2005 people table: ASCII for 600 KB, past the file's
    // first pieces, then a Windows-1252 "í" and, later, a UTF-8 "á".
    const std::string filler(143, 'x');
    // The header is row 1, so the loop's numbers, 2 to 3589, are also the row numbers of the
    // filler rows, and the two accented names follow as rows 3590 and 3591.
    std::string text = "playerID,nameFirst,nameLast,bats,throws,notes\r\n";
    // A row with a four-digit number takes 171 bytes, so the 3588 rows come to about 612 KB before
    // the first accent.
    for (int row = 2; row < 3590; ++row)
        text += "player" + std::to_string(row) + ",John,Smith,R,R," + filler + "\r\n";
    text += "dihigma99,Mart\xEDn,Dihigo,R,R," + filler + "\r\n";
    text += "alvarez99,Jos\xC3\xA9,\xC3\x81lvarez,L,L," + filler + "\r\n";
    // Guards the premise of the test: with shorter rows the accent would come early and the test
    // would pass without showing anything.
    ASSERT_GT(text.find('\xED'), std::size_t{600'000});
    const auto file = tempFile("people.csv");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Binary mode keeps the line ends as they are.
    std::ofstream(file, std::ios::binary) << text;
    std::vector<test::ReadRow> rows;
    // The message is taken as a string and checked after the file is removed, so a failed read
    // does not leave the file behind.
    const std::string message = test::errorOf([&] {
        readCsvFile(file.string(), [&](std::size_t n, CsvRow f) {
            // Keeps the two names of the last two rows and lets the thousands of filler rows go by
            // uncopied.
            if (n >= 3590)
                rows.push_back({n, {std::string(f[1]), std::string(f[2])}});
        });
    });
    std::filesystem::remove(file);
    EXPECT_EQ(message, "");
    EXPECT_EQ(rows, (std::vector<test::ReadRow>{{3590, {"Mart\xC3\xADn", "Dihigo"}},
                                                {3591, {"Jos\xC3\xA9", "\xC3\x81lvarez"}}}));
}

TEST(CsvReader, ReadsAnAccentAfterAnInvalidByteFarAway) {
    // One stray byte early does not turn a later "Peña" into "PeÃ±a".
    std::string text = "Name\r\nBad\xFF\r\n";
    // Puts 300 KB between the stray byte and the accent, so the two reach the reader in different
    // pieces of 4096 bytes.
    while (text.size() < (300 << 10))
        text += "Smith\r\n";
    text += kPena + "\r\n";
    const auto rows = test::readRows(text, 4096);
    // FF cannot occur in UTF-8, so this field alone is read as Windows-1252, where FF is U+00FF,
    // written C3 BF in UTF-8.
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"Bad\xC3\xBF"}));
    EXPECT_EQ(rows.back().fields, (std::vector<std::string>{kPena}));
}

// One text that must fail, with the exact message expected.
struct ErrorCase {
    const char* name;
    std::string text;
    // The message begins with the file, the row and the field, both counted from 1. A fault that
    // lies in no single field leaves the field out, as "t.csv:4: error" does for runs of empty
    // rows.
    std::string message;
    // Cases that name no limits are read under the defaults of CsvLimits.
    CsvLimits limits = {};
};

// In order: 8 bytes a field, 3 fields a row, 12 bytes a row, and 2 runs of empty rows of different
// widths. The messages below quote these numbers, so they change together.
constexpr CsvLimits kSmall{8, 3, 12, 2};

// Builds the long texts of the tables and of the limits test; zero times gives an empty string.
std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Separators count towards a row's length: "1234,1234,12" is 4+1+4+1+2 = 12 bytes and passes, and
// one more digit fails. In "RowTooLongBeforeField" the first field and its comma take 9 bytes, so
// the fourth digit of the second field passes 12 while that field is still within 8. In
// "DefaultRowLimit" sixteen fields of 65535 bytes with their commas make exactly 1048576, and the
// "x" in field 17 is one too many.
const ErrorCase kErrors[] = {
    {"UnclosedQuote", "a\r\n\"b,c\r\n",
     "t.csv:2:1: error: a quoted field is not closed by the end of the text"},
    {"BomInvalidUtf8Field", kBom + "a,b\r\nok,caf\xE9\r\n",
     "t.csv:2:2: error: the text is not valid UTF-8"},
    {"BomInvalidUtf8FarAway", kBom + repeated("r\xC3\xA9,x\r\n", 20000) + "ok,caf\xE9\r\n",
     "t.csv:20001:2: error: the text is not valid UTF-8"},
    {"Utf16UnpairedHigh", utf16(u"a\tb\r\nx\t\xD834y\r\n"),
     "t.csv:2:2: error: the text is not valid UTF-16"},
    {"Utf16UnpairedLow", utf16(u"\xDD1E\r\n", true),
     "t.csv:1:1: error: the text is not valid UTF-16"},
    {"Utf16CutUnit", utf16(u"a\tb\r\nc\td") + std::string(1, '\0'),
     "t.csv:2:2: error: the text is not valid UTF-16"},
    {"Utf16EndsInsidePair", utf16(u"a\r\nb\xD834"),
     "t.csv:2:1: error: the text is not valid UTF-16"},
    {"FieldTooLong", "ab,c\r\n123456789\r\n", "t.csv:2:1: error: the field is longer than 8 bytes",
     kSmall},
    {"QuotedFieldTooLong", "a\r\n\"\"\"x\"\"123456\"\r\n",
     "t.csv:2:1: error: the field is longer than 8 bytes", kSmall},
    {"FieldNeverEnds", "a\r\n\"" + std::string(200'000, 'x'),
     "t.csv:2:1: error: the field is longer than 8 bytes", kSmall},
    // Bytes as the text holds them: the first row's three Windows-1252
    // bytes (seven of UTF-8) count three, and the row is within its limit.
    {"Windows1252FieldCountedAsRead", "\x80\x80\xE9,12345678\r\nab,123456789\r\n",
     "t.csv:2:2: error: the field is longer than 8 bytes", kSmall},
    {"TooManyFields", "a,b,c\r\n1,2,3,4\r\n", "t.csv:2:4: error: the row has more than 3 fields",
     kSmall},
    {"FirstRowOfCommas", std::string(100'000, ','),
     "t.csv:1:4: error: the row has more than 3 fields", kSmall},
    {"RowTooLong", "1234,1234,12\r\n1234,1234,123\r\n",
     "t.csv:2:3: error: the row is longer than 12 bytes", kSmall},
    // The row passes its limit before the field passes its own.
    {"RowTooLongBeforeField", "12345678,123456789\r\n",
     "t.csv:1:2: error: the row is longer than 12 bytes", kSmall},
    {"FirstRowNeverEnds", std::string(100'000, 'x'),
     "t.csv:1:1: error: the field is longer than 8 bytes", kSmall},
    {"EmptyRowsOfChangingWidths", "a\r\n,\r\n\r\n,\r\nb\r\n",
     "t.csv:4: error: more than 2 runs of empty rows of different widths follow one another",
     kSmall},
    {"DefaultFieldLimit", "a\r\n" + std::string(65537, 'x') + "\r\n",
     "t.csv:2:1: error: the field is longer than 65536 bytes"},
    {"DefaultFieldCount", "a\r\n" + std::string(1024, ',') + "\r\n",
     "t.csv:2:1025: error: the row has more than 1024 fields"},
    {"DefaultRowLimit", "a\r\n" + repeated(std::string(65535, 'x') + ",", 16) + "x\r\n",
     "t.csv:2:17: error: the row is longer than 1048576 bytes"},
};

// Holds no state; the case carries the text, the limits and the message.
class CsvReadError : public testing::TestWithParam<ErrorCase> {};

// The same message whole and in pieces, also where a piece ends inside the
// field at fault.
TEST_P(CsvReadError, NamesRowAndField) {
    const ErrorCase& c = GetParam();
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        // Saves the time of feeding the longest texts byte by byte. The texts of exactly 100,000
        // bytes still run in single bytes, as the comparison is strict.
        if (piece == 1 && c.text.size() > 100'000)
            continue;
        // The rows that are read are dropped. What counts is the message, which would differ if a
        // limit were checked later for some piece size.
        EXPECT_EQ(test::errorOf([&] { test::readRows(c.text, piece, c.limits); }), c.message)
            << "piece " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, CsvReadError, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// What a limit allows is read: a field, a row and a count of fields each
// exactly at their limits, and empty rows of one width however many.
TEST(CsvReader, ReadsRowsAtTheLimits) {
    // Quotes are not the field's: in pieces of a byte, a field is measured
    // also just after its closing quote.
    const std::string text = "\"12345678\",\"1\"\"3\"\r\n"
                             "1,2,3\r\n" +
                             repeated(",,\r\n", 50) + "1234,1234,12\r\n";
    // The first row meets two limits at once: 8 bytes in its first field, and 8+1+3 = 12 in the
    // row, as neither the enclosing quotes nor the doubling of the inner one is counted.
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}}) {
        const auto rows = test::readRows(text, piece, kSmall);
        // One quoted row, one of digits, fifty empty ones and the last. The empty rows share one
        // width, so they are a single run, and they are delivered because a row with text follows
        // them.
        ASSERT_EQ(rows.size(), 53u);
        EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"12345678", "1\"3"}));
        EXPECT_EQ(rows.back().fields, (std::vector<std::string>{"1234", "1234", "12"}));
    }
    // One field of 65536 bytes and 1023 commas make 1024 fields, both at the default limits. With
    // no line end, the row is completed by the end of the text.
    const std::string atDefault = "a\r\n" + std::string(65536, 'x') + std::string(1023, ',');
    EXPECT_EQ(test::readRows(atDefault, 4096)[1].fields.size(), 1024u);
}

// An error thrown by the handler comes out of feed() and leaves the reader failed for good. The
// later calls must throw as well, although the handler itself refuses nothing but row 2.
TEST(CsvReader, ErrorFromTheRowHandlerEndsTheRead) {
    CsvReader reader("t.csv", [](std::size_t n, CsvRow) {
        if (n == 2)
            throw CsvError("t.csv", n, 0, "refused");
    });
    EXPECT_THROW(reader.feed("a\r\nb\r\nc\r\n"), CsvError);
    EXPECT_THROW(reader.feed("d\r\n"), CsvError);
    EXPECT_THROW(reader.finish(), CsvError);
}

// Every row holds its own number in its first field, so a lost, doubled or misnumbered row shows
// at once. A wrong separator does too, since the field would then read "1;x".
TEST(CsvReader, StreamsAFileOfManyRows) {
    const auto file = tempFile("rows.csv");
    {
        // The enclosing block closes the stream, so the file is complete before it is read.
        std::ofstream out(file, std::ios::binary);
        for (int i = 1; i <= 100000; ++i)
            out << i << ";x\r\n";
    }
    std::size_t count = 0;
    std::size_t lastNumber = 0;
    readCsvFile(file.string(), [&](std::size_t n, CsvRow f) {
        // The count is kept beside the last number, since the check inside the handler proves
        // nothing if it is never called.
        ++count;
        lastNumber = n;
        EXPECT_EQ(f[0], std::to_string(n));
    });
    std::filesystem::remove(file);
    EXPECT_EQ(count, 100000u);
    EXPECT_EQ(lastNumber, 100000u);
    // The file has just been removed, so opening it fails. This must throw and not pass for an
    // empty table.
    EXPECT_THROW(readCsvFile(file.string(), [](std::size_t, CsvRow) {}),
                 EFOpenError);
}

// The scan before the split: rows whose second field is 1999 are turned
// away, by the scan where it can judge them and by the handler otherwise.
struct ScanCase {
    const char* name;
    std::string text;
    // What reaches the handler through the scan (the header and every row
    // the scan cannot judge), or the message that ends the read.
    std::vector<test::ReadRow> rows;
    // Empty when the read ends well. When it is set, the case's rows are left empty and are not
    // compared.
    std::string error;
};

// What one read gave: the rows recorded before it ended, and the message if it ended in an error.
struct ScanOutcome {
    std::vector<test::ReadRow> rows;
    std::string error;
};

// Reads the text in one of two ways. With the scan, whatever reaches the handler is recorded, so
// the scan's own choice can be seen. Without it, the handler turns the 1999 rows away itself and
// so gives the result to compare with.
ScanOutcome readScanned(std::string_view text, std::size_t piece, bool scan) {
    ScanOutcome out;
    // The handler is passed to the reader's constructor but has to call that same reader. It does
    // so through this pointer, which is set before the first feed().
    CsvReader* self = nullptr;
    CsvReader reader("t.csv", [&](std::size_t n, CsvRow f) {
        // The filter is set while the header is being handled, so it applies from row 2 on. The
        // list names columns counted from 0, here the second, and v holds just the listed fields,
        // so v[0] is the year. True keeps the row.
        if (n == 1 && scan)
            self->skipRowsUnless(
                {{1}, [](std::span<const std::string_view> v) { return v[0] != "1999"; }});
        // A row with fewer than two fields has no year to judge and is kept.
        if (scan || n == 1 || f.size() < 2 || f[1] != "1999")
            out.rows.push_back({n, {f.begin(), f.end()}});
    });
    self = &reader;
    try {
        // A piece of 0 makes the step the whole length, so the loop runs once. For an empty text
        // it does not run, and the step of zero does no harm.
        for (std::size_t at = 0; at < text.size(); at += piece == 0 ? text.size() : piece)
            reader.feed(text.substr(at, piece == 0 ? text.size() : piece));
        reader.finish();
    } catch (const CsvError& e) {
        // The rows recorded before the error stay in the result, so both ways of reading can be
        // compared up to that point.
        out.error = e.what();
    }
    return out;
}

// Skipped rows still count: in the first case rows 2 and 4 go and "b" keeps number 3. A year in
// quotes, or in a last row without a line end, reaches the handler even when it is 1999, because
// the scan leaves such rows to the full read.
const ScanCase kScanCases[] = {
    {"SkipsRowsOfAnotherYear",
     "id,year\na,1999\nb,2000\nc,1999\n",
     {{1, {"id", "year"}}, {3, {"b", "2000"}}},
     ""},
    {"CountsCrLfAndCrOnlyRows",
     "id,year\r\na,1999\r\nb,2000\rc,1999\rd,2000\r\n",
     {{1, {"id", "year"}}, {3, {"b", "2000"}}, {5, {"d", "2000"}}},
     ""},
    {"ReadsAQuotedYearField",
     "id,year\na,\"1999\"\nb,\"19\"\"99\"\n",
     {{1, {"id", "year"}}, {2, {"a", "1999"}}, {3, {"b", "19\"99"}}},
     ""},
    {"FindsTheYearAfterAQuotedSeparatorAndLineEnd",
     "id,year\n\"p,\nq\",1999\nb,2000\n",
     {{1, {"id", "year"}}, {3, {"b", "2000"}}},
     ""},
    {"SkipsARowWithALineEndInAQuotedFieldAfterTheYear",
     "id,year,note\na,1999,\"x\r\ny,\"\"z\"\nb,2000,\n",
     {{1, {"id", "year", "note"}}, {3, {"b", "2000", ""}}},
     ""},
    {"ReadsAQuoteInsideAnUnquotedField",
     "id,year\na\"b,1999\"\nc,2000\n",
     {{1, {"id", "year"}}, {2, {"a\"b", "1999\""}}, {3, {"c", "2000"}}},
     ""},
    {"ReadsARowWithoutTheYear", "id,year\na\nb,1999\n", {{1, {"id", "year"}}, {2, {"a"}}}, ""},
    {"ReadsTheLastRowWithoutALineEnd",
     "id,year\nb,2000\na,1999",
     {{1, {"id", "year"}}, {2, {"b", "2000"}}, {3, {"a", "1999"}}},
     ""},
    {"DeliversEmptyRowsBeforeASkippedRow",
     "id,year\n\n,\na,1999\nb,2000\n",
     {{1, {"id", "year"}}, {2, {""}}, {3, {"", ""}}, {5, {"b", "2000"}}},
     ""},
    {"LeavesANonUtf8RowUnderTheMarkToTheFullRead",
     "\xEF\xBB\xBFid,year\n\xE9,1999\n",
     {},
     "t.csv:2:1: error: the text is not valid UTF-8"},
    {"ReadsWindows1252RowsWithoutAMark",
     "id,year\n\xE9,1999\n\xE9,2000\n",
     {{1, {"id", "year"}}, {3, {"\xC3\xA9", "2000"}}},
     ""},
    {"NumbersAMessageAfterSkippedRows",
     "id,year\na,1999\na,1999\nb,\"open\n",
     {},
     "t.csv:4:2: error: a quoted field is not closed by the end of the text"},
};

// Holds no state; the case carries the text and what the scan lets through.
class CsvScan : public testing::TestWithParam<ScanCase> {};

TEST_P(CsvScan, SkipsOnlyRowsTheHandlerTurnsAway) {
    const ScanCase& c = GetParam();
    // The rows and the message without the scan, read once in one piece, are the measure for every
    // piece size.
    const ScanOutcome byHandler = readScanned(c.text, 0, false);
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        const ScanOutcome scanned = readScanned(c.text, piece, true);
        EXPECT_EQ(scanned.error, c.error) << "piece " << piece;
        // In an error case the rows are checked only against the read without the scan, further
        // down.
        if (c.error.empty()) {
            EXPECT_EQ(scanned.rows, c.rows) << "piece " << piece;
        }
        // What the handler keeps is what it kept without the scan.
        std::vector<test::ReadRow> kept;
        // Applies the handler's own rule to what the scan let through. The scan may pass a 1999
        // row it cannot judge, but it must not lose a row the handler would keep.
        for (const test::ReadRow& row : scanned.rows)
            if (row.number == 1 || row.fields.size() < 2 || row.fields[1] != "1999")
                kept.push_back(row);
        EXPECT_EQ(kept, byHandler.rows) << "piece " << piece;
        EXPECT_EQ(scanned.error, byHandler.error) << "piece " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvScan, testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the exact bytes written, then reads them back. The mark is written once, before the first
// row, and rows end in CR LF.
TEST(CsvWriter, QuotesOnlyWhereNeededAndReadsBack) {
    StringSink sink;
    CsvWriter writer(sink);
    // Holds fields that need quotes and fields that do not: spaces, an empty field and an accent
    // go bare.
    const std::vector<std::string> row{"plain",      " spaced ",     "a,b", "x;y",        "t\tt",
                                       "say \"hi\"", "two\r\nlines", "",    "caf\xC3\xA9"};
    writer.writeRow(std::span<const std::string>(row));
    // The unnamed vector lives until the end of this statement, so the span is valid throughout
    // the call.
    writer.writeRow(std::span<const std::string>(std::vector<std::string>{"1"}));
    // The semicolon and the tab are quoted although the comma separates. Inside quotes the reader
    // does not count them when it picks the separator from the first row.
    EXPECT_EQ(sink.text, "\xEF\xBB\xBF"
                         "plain, spaced ,\"a,b\",\"x;y\",\"t\tt\",\"say \"\"hi\"\"\","
                         "\"two\r\nlines\",,caf\xC3\xA9\r\n1\r\n");
    // The nine fields must come back unchanged, including the line end inside "two\r\nlines" and
    // the empty field, and the mark must not show up in the first one.
    EXPECT_EQ(test::fieldsOf(test::readRows(sink.text)), (Fields{row, {"1"}}));
}

} // namespace
} // namespace zub
