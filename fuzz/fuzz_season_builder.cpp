// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The season build under any tables: headers drawn from the names it knows
// (batting, pitching, people, fielding, appearances, teams) and from any
// bytes, rows of any fields, any choice of year and team. It never crashes,
// every line of every team it builds has its layout's length (98
// characters for a batter, 81 for a pitcher), a batter's Gam-P columns
// are blank or a count and a code, and a build that keeps only the teams,
// for a list to choose from, lists the same teams. Fields run long (a piece
// repeated to tens of thousands of bytes), hold numbers at and past what the
// roster's columns and the build take, and names in Windows-1252 or UTF-8
// bytes; every message the build gives, as printed, is UTF-8 with no control
// character.
//
// The input: options, then tables, each a header and rows of fields.

#include "Finding.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SeasonBuilder.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kNames[] = {
    "playerID", "yearID", "teamID",    "lgID",     "divID", "Name",   "Season", "Team", "G",
    "AB",       "H",      "2B",        "3B",       "HR",    "BB",     "SO",     "RBI",  "SB",
    "CS",       "W",      "L",         "SV",       "GS",    "IPouts", "IP",     "ER",   "ERA",
    "bats",     "throws", "nameFirst", "nameLast", "stint", "POS",    "E",      "PO",   "A",
    "franchID", "name",   "G_p",       "G_c",      "G_1b",  "G_2b",   "G_3b",   "G_ss", "G_lf",
    "G_cf",     "G_rf",   "G_of",      "G_dh"};

// Numbers at the edges of the columns (three and four digits), of the year
// (1000 to 9999), of innings (".0" to ".2") and of an ERA, and past them.
const char* const kEdgeNumbers[] = {
    "999",
    "1000",
    "9999",
    "10000",
    "99999",
    "0",
    "-0",
    "-1",
    " 12 ",
    "1 2",
    "150.1",
    "150.2",
    "150.3",
    "150.",
    ".1",
    "2.69",
    "2.695",
    "99.99",
    "999.99",
    "-2.69",
    "+5",
    "1e3",
    "0x10",
    "inf",
    "nan",
    "1,000",
    "\t7",
    "\2407", // a no-break space (octal: "\xa07" would be one escape)
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "18446744073709551616"};

// Names as tables write them: UTF-8 (what the CSV reader gives), raw
// Windows-1252 bytes, bytes that are neither, and control characters.
const char* const kNameWords[] = {"M\xc3\xbcller",        // Müller
                                  "Pe\303\261a",          // Peña
                                  "Ichir\xc5\x8d",        // Ichirō: no Windows-1252 form
                                  "\xe2\x82\xac",         // €: Windows-1252's 0x80
                                  "\xf0\x9f\x98\x80",     // an emoji
                                  "\xef\xbb\xbfRuth",     // a byte-order mark
                                  "M\xfcller",            // Windows-1252's ü
                                  "\x81\x8d\x8f\x90\x9d", // bytes Windows-1252 leaves undefined
                                  "\xc3\x28",             // a cut sequence
                                  "\xed\xa0\x80",         // a surrogate
                                  "\xc0\xaf",             // an overlong form
                                  "\xc2\x85",             // U+0085, a control character
                                  "\x1b[31m",             // an escape sequence
                                  "a\tb\rc",
                                  "Jr.",
                                  "O'Neil",
                                  "De Aza",
                                  "   "};

// Long fields cost time; an input gets this many of their bytes.
constexpr std::size_t kLongBudget = 1 << 16;

struct Fields {
    FuzzInput& input;
    std::size_t longBytes = 0;

    // A piece, then how many times: up to tens of thousands of bytes.
    std::string repeated(std::string piece) {
        if (piece.empty())
            piece = "9";
        std::size_t count = 1 + (std::size_t{input.byte()} << 8 | input.byte()) % 4096;
        count = std::min(count, (kLongBudget - longBytes) / piece.size());
        std::string out;
        out.reserve(piece.size() * count);
        for (std::size_t k = 0; k < count; ++k)
            out += piece;
        longBytes += out.size();
        return out;
    }

    std::string name() {
        std::string out = kNameWords[input.below(static_cast<int>(std::size(kNameWords)))];
        for (int words = 1; words < 4 && input.below(3) == 0; ++words)
            out += std::string(input.below(2) ? " " : "") +
                   kNameWords[input.below(static_cast<int>(std::size(kNameWords)))];
        return out;
    }

    std::string header() {
        const int pick = input.below(static_cast<int>(std::size(kNames)) + 8);
        if (pick < static_cast<int>(std::size(kNames)))
            return kNames[pick];
        return pick % 2 ? input.text(8) : field();
    }

    // Small values mostly, so that rows meet on the same players and teams.
    std::string field();
};

// The new kinds (5 to 8) a quarter of the time, so that rows still meet
// on players and teams often enough to build them.
std::string Fields::field() {
    const int pick = input.below(16);
    switch (pick >= 12 ? pick - 7 : pick % 5) {
    case 0:
        return std::to_string(input.below(12));
    case 4: {
        static const char* const kFieldWords[] = {"P",  "C",  "1B", "2B", "SS",
                                                  "OF", "LF", "AL", "NL", "E"};
        return kFieldWords[input.below(static_cast<int>(std::size(kFieldWords)))];
    }
    case 1:
        return std::to_string(input.byte() * 7);
    case 2:
        return std::string(1, static_cast<char>('a' + input.below(3)));
    case 5:
        return repeated(input.text(8));
    case 6:
        return kEdgeNumbers[input.below(static_cast<int>(std::size(kEdgeNumbers)))];
    case 7:
        return name();
    case 8: {
        // A run of digits, after a sign or spaces, with innings' or an
        // ERA's part after the point.
        static const char* const kBefore[] = {"", "", "-", " ", "0"};
        static const char* const kAfter[] = {"", "", ".1", ".69", " "};
        return kBefore[input.below(5)] +
               repeated(std::string(1, static_cast<char>('0' + input.below(10)))) +
               kAfter[input.below(5)];
    }
    default:
        return input.text(12);
    }
}

// Valid UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF)
// without a C0 or C1 control character or DEL: what a terminal or a box
// shows as it is.
bool printableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int more = b < 0x80                 ? 0
                         : b >= 0xC2 && b <= 0xDF ? 1
                         : b >= 0xE0 && b <= 0xEF ? 2
                         : b >= 0xF0 && b <= 0xF4 ? 3
                                                  : -1;
        if (more < 0 || text.size() - i < 1 + static_cast<std::size_t>(more))
            return false;
        char32_t c = more == 0 ? b : b & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = c << 6 | (next & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return false;
        i += 1 + static_cast<std::size_t>(more);
    }
    return true;
}

void checkMessages(const std::vector<zub::Finding>& findings) {
    for (const zub::Finding& f : findings) {
        FUZZ_CHECK(printableUtf8(f.message));
        FUZZ_CHECK(printableUtf8(zub::formatFinding("t.csv", f)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    zub::BuildOptions options;
    if (input.byte() & 1)
        options.year = input.below(3);
    if (input.byte() & 1)
        options.team = std::string(1, static_cast<char>('a' + input.below(3)));
    options.verbose = input.byte() & 1;

    Fields make{input};
    zub::SeasonBuilder builder(options);
    zub::BuildOptions listOptions = options;
    listOptions.teamsOnly = true;
    zub::SeasonBuilder list(listOptions);
    const int tables = 1 + input.below(3);
    for (int t = 0; t < tables && !input.done(); ++t) {
        std::vector<std::string> header(static_cast<std::size_t>(1 + input.below(10)));
        for (std::string& name : header)
            name = make.header();
        try {
            builder.beginTable("t" + std::to_string(t), header);
        } catch (const std::invalid_argument& e) {
            // The front end prints why, as it prints a message.
            FUZZ_CHECK(printableUtf8(e.what()));
            continue;
        }
        list.beginTable("t" + std::to_string(t), header);
        const int rows = input.below(40);
        std::vector<std::string> fields;
        for (int r = 0; r < rows && !input.done(); ++r) {
            fields.resize(static_cast<std::size_t>(input.below(12)));
            for (std::string& f : fields)
                f = make.field();
            builder.addRow(fields, r + 2);
            list.addRow(fields, r + 2);
        }
        builder.endTable();
        list.endTable();
    }
    const std::vector<zub::TeamKey> teams = builder.teams();
    const std::vector<zub::TeamKey> listed = list.teams();
    FUZZ_CHECK(listed.size() == teams.size());
    for (std::size_t i = 0; i < teams.size() && i < listed.size(); ++i)
        FUZZ_CHECK(listed[i] == teams[i] && listed[i].league == teams[i].league &&
                   listed[i].division == teams[i].division && listed[i].name == teams[i].name);

    checkMessages(builder.tableFindings());
    checkMessages(list.tableFindings());
    const auto check = [](const zub::BuiltTeam& team) {
        checkMessages(team.findings);
        FUZZ_CHECK(team.lines.empty() || team.lines.size() == 37);
        FUZZ_CHECK(team.lines.empty() || team.ok());
        for (std::size_t i = 0; i < team.lines.size(); ++i) {
            const std::string& line = team.lines[i];
            if (line[0] == '*')
                continue;
            const bool pitcher = i >= 11 && i <= 24;
            FUZZ_CHECK(line.size() == (pitcher ? 81u : 98u));
            FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
            if (pitcher)
                continue;
            for (const std::size_t at : {75u, 81u, 87u, 93u}) {
                const std::string gamP = line.substr(at, 5);
                FUZZ_CHECK(gamP == "     " ||
                           (gamP[3] == '-' && gamP[2] >= '0' && gamP[2] <= '9' && gamP[4] != ' '));
            }
        }
    };
    for (const zub::TeamKey& key : builder.teams())
        check(builder.build(key));
    check(builder.buildOne());
    return 0;
}
