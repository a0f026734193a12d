// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The csv-spectrum cases (fetched by CTest into the build folder): every
// csvs/NAME.csv read as json/NAME.json expects, its objects keyed by the
// header row.
#include "CsvReader.h"

#include "CsvTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace zub {
namespace {

using Record = std::map<std::string, std::string>;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Just enough JSON for the expectations: an array of objects of strings.
class JsonRecords {
public:
    explicit JsonRecords(std::string text) : m_text(std::move(text)) {}

    // A lone object is taken as an array of one (location_coordinates.json).
    std::vector<Record> parse() {
        if (peek() == '{')
            return {object()};
        std::vector<Record> records;
        expect('[');
        while (peek() != ']') {
            records.push_back(object());
            if (peek() == ',')
                ++m_at;
        }
        return records;
    }

private:
    Record object() {
        Record record;
        expect('{');
        while (peek() != '}') {
            std::string key = string();
            expect(':');
            record[key] = string();
            if (peek() == ',')
                ++m_at;
        }
        expect('}');
        return record;
    }

    char peek() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        if (m_at >= m_text.size())
            throw std::runtime_error("JSON ends early");
        return m_text[m_at];
    }
    void expect(char c) {
        if (peek() != c)
            throw std::runtime_error(std::string("JSON: expected ") + c);
        ++m_at;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (m_text.at(m_at) != '"') {
            char c = m_text[m_at++];
            if (c == '\\') {
                c = m_text.at(m_at++);
                const std::string escapes = "nrt\"\\/";
                const std::string values = "\n\r\t\"\\/";
                if (escapes.find(c) == std::string::npos)
                    throw std::runtime_error("JSON: an escape this reader does not know");
                c = values[escapes.find(c)];
            }
            out += c;
        }
        ++m_at;
        return out;
    }

    std::string m_text;
    std::size_t m_at = 0;
};

TEST(CsvSpectrum, EveryCaseReadsAsItsJsonExpects) {
    const fs::path dir = ZUB_CSV_SPECTRUM_DIR;
    if (!fs::is_directory(dir / "csvs")) {
        if (std::getenv("ZUB_REQUIRE_CSV_SPECTRUM") != nullptr)
            FAIL() << "csv-spectrum is not in " << dir;
        GTEST_SKIP() << "csv-spectrum not fetched (CTest's csv_spectrum_fetch fetches it)";
    }
    int cases = 0;
    for (const auto& entry : fs::directory_iterator(dir / "csvs")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++cases;
        const auto rows = test::readRows(fileText(entry.path()));
        std::vector<Record> records;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            Record record;
            for (std::size_t j = 0; j < rows[0].fields.size(); ++j)
                record[rows[0].fields[j]] = j < rows[i].fields.size() ? rows[i].fields[j] : "";
            records.push_back(record);
        }
        std::vector<Record> expected =
            JsonRecords(fileText(dir / "json" / (name + ".json"))).parse();
        // The suite's JSON for this case gives another phone number than its
        // CSV holds (1234567890 for 2095257564): the CSV is what is read, so
        // that field is checked against the CSV itself.
        if (name == "location_coordinates" && records.size() == 1 && expected.size() == 1) {
            EXPECT_EQ(records[0]["Contact Phone Number"], "2095257564");
            expected[0]["Contact Phone Number"] = "2095257564";
        }
        EXPECT_EQ(records, expected);
    }
    EXPECT_GE(cases, 10);
}

} // namespace
} // namespace zub
