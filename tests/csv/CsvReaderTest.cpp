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

struct DialectCase {
    const char* name;
    std::string text;
    Fields rows;
    char separator;
    bool windows1252;
};

const std::string kBom = "\xEF\xBB\xBF";

const DialectCase kDialects[] = {
    {"CommaCrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, ',', false},
    {"CommaLfNoLastEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, ',', false},
    {"OldMacCr", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, ',', false},
    {"Semicolon", "a;b;c,d\r\n1;2;2,5\r\n", {{"a", "b", "c,d"}, {"1", "2", "2,5"}}, ';', false},
    {"Tab", "a\tb\n 1 \t2\n", {{"a", "b"}, {" 1 ", "2"}}, '\t', false},
    {"TieGoesToComma", "a,b;c\n", {{"a", "b;c"}}, ',', false},
    {"SeparatorsInQuotesNotCounted", "\"a;b;c\",d\n", {{"a;b;c", "d"}}, ',', false},
    {"BomUtf8",
     kBom + "Name\r\nPe\xC3\xB1"
            "a\r\n",
     {{"Name"},
      {"Pe\xC3\xB1"
       "a"}},
     ',',
     false},
    {"NoBomUtf8",
     "Name\nPe\xC3\xB1"
     "a\n",
     {{"Name"},
      {"Pe\xC3\xB1"
       "a"}},
     ',',
     false},
    {"Windows1252",
     "Name\nPe\xF1"
     "a \x80\x81\n",
     {{"Name"},
      {"Pe\xC3\xB1"
       "a \xE2\x82\xAC\xC2\x81"}},
     ',',
     true},
    {"QuotedSeparatorsQuotesNewlines",
     "a,\"b,\"\"c\"\"\r\nd\"\r\n",
     {{"a", "b,\"c\"\r\nd"}},
     ',',
     false},
    {"QuoteInsideUnquotedIsACharacter", "a,b\"c\r\n", {{"a", "b\"c"}}, ',', false},
    {"EmptyQuotedAndUnquoted", "a,,\"\"\n", {{"a", "", ""}}, ',', false},
    {"TrailingEmptyRowsDropped", "a,b\r\n,\r\n\r\n\r\n", {{"a", "b"}}, ',', false},
    {"EmptyRowsInsideKept",
     "a,b\r\n,\r\n\r\nc,d\r\n",
     {{"a", "b"}, {"", ""}, {""}, {"c", "d"}},
     ',',
     false},
    {"OnlyEmptyRows", kBom + "\r\n,,\r\n", {}, ',', false},
    {"Empty", "", {}, ',', false},
    {"LibreOfficeStrippedNumbers",
     "Slot;AB;ERA\n1;69;0\n",
     {{"Slot", "AB", "ERA"}, {"1", "69", "0"}},
     ';',
     false},
};

class CsvDialect : public testing::TestWithParam<DialectCase> {};

TEST_P(CsvDialect, ReadsRowsWholeAndInPieces) {
    const DialectCase& c = GetParam();
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        std::vector<test::ReadRow> rows;
        CsvReader reader("t.csv", [&](std::size_t n, std::vector<std::string>& f) {
            rows.push_back({n, f});
        });
        if (piece == 0)
            reader.feed(c.text);
        for (std::size_t at = 0; piece > 0 && at < c.text.size(); at += piece)
            reader.feed(std::string_view(c.text).substr(at, piece));
        reader.finish();
        EXPECT_EQ(test::fieldsOf(rows), c.rows) << "piece " << piece;
        EXPECT_EQ(reader.separator(), c.separator);
        EXPECT_EQ(reader.isWindows1252(), c.windows1252);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, CsvDialect, testing::ValuesIn(kDialects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, NumbersRowsAsASpreadsheetDoes) {
    // A quoted line end stays in its row; a blank line is a row.
    const auto rows = test::readRows("a\r\n\"b\r\nc\"\r\n\r\nd\r\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (test::ReadRow{2, {"b\r\nc"}}));
    EXPECT_EQ(rows[2], (test::ReadRow{3, {""}}));
    EXPECT_EQ(rows[3], (test::ReadRow{4, {"d"}}));
}

TEST(CsvReader, DecidesTheEncodingFromTheFirst64KiB) {
    // Valid UTF-8 through the sample, then a Windows-1252 byte: the text
    // was taken as UTF-8, so the late byte is an error at its row and field.
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "r\xC3\xA9,x\r\n";
    text += "ok,caf\xE9\r\n";
    EXPECT_EQ(test::errorOf([&] { test::readRows(text, 4096); }),
              "t.csv:10001:2: error: the text is not valid UTF-8");
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
};

const ErrorCase kErrors[] = {
    {"UnclosedQuote", "a\r\n\"b,c\r\n",
     "t.csv:2:1: error: a quoted field is not closed by the end of the text"},
};

class CsvReadError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvReadError, NamesRowAndField) {
    const std::string message = test::errorOf([&] { test::readRows(GetParam().text); });
    EXPECT_TRUE(message.starts_with(GetParam().message)) << message;
}

INSTANTIATE_TEST_SUITE_P(Errors, CsvReadError, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, ErrorFromTheRowHandlerEndsTheRead) {
    CsvReader reader("t.csv", [](std::size_t n, std::vector<std::string>&) {
        if (n == 2)
            throw CsvError("t.csv", n, 0, "refused");
    });
    // A short text without the mark waits for its end to know its encoding.
    reader.feed("a\r\nb\r\nc\r\n");
    EXPECT_THROW(reader.finish(), CsvError);
    EXPECT_THROW(reader.feed("d\r\n"), CsvError);
}

TEST(CsvReader, StreamsAFileOfManyRows) {
    const auto file =
        std::filesystem::temp_directory_path() / ("zub-csv-" + std::to_string(::getpid()) + ".csv");
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 1; i <= 100000; ++i)
            out << i << ";x\r\n";
    }
    std::size_t count = 0;
    std::size_t lastNumber = 0;
    readCsvFile(file.string(), [&](std::size_t n, std::vector<std::string>& f) {
        ++count;
        lastNumber = n;
        EXPECT_EQ(f[0], std::to_string(n));
    });
    std::filesystem::remove(file);
    EXPECT_EQ(count, 100000u);
    EXPECT_EQ(lastNumber, 100000u);
    EXPECT_THROW(readCsvFile(file.string(), [](std::size_t, std::vector<std::string>&) {}),
                 EFOpenError);
}

TEST(CsvWriter, QuotesOnlyWhereNeededAndReadsBack) {
    StringSink sink;
    CsvWriter writer(sink);
    const std::vector<std::string> row{"plain",      " spaced ",     "a,b", "x;y",        "t\tt",
                                       "say \"hi\"", "two\r\nlines", "",    "caf\xC3\xA9"};
    writer.writeRow(std::span<const std::string>(row));
    writer.writeRow(std::span<const std::string>(std::vector<std::string>{"1"}));
    EXPECT_EQ(sink.text, "\xEF\xBB\xBF"
                         "plain, spaced ,\"a,b\",\"x;y\",\"t\tt\",\"say \"\"hi\"\"\","
                         "\"two\r\nlines\",,caf\xC3\xA9\r\n1\r\n");
    EXPECT_EQ(test::fieldsOf(test::readRows(sink.text)), (Fields{row, {"1"}}));
}

} // namespace
} // namespace zub
