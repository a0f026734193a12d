// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCommands.h"

#include "AsciiText.h"
#include "Errors.h"
#include "FileSystem.h"
#include "FindingError.h"
#include "Process.h"
#include "QuotedInput.h"
#include "SafeSave.h"
#include "SeasonTables.h"
#include "TableLoad.h"
#include "TeamCheck.h"
#include "TeamCsv.h"
#include "TeamFolders.h"
#include "TeamFormat.h"
#include "TeamSource.h"
#include "TeamTool.h"
#include "Utf8Path.h"
#include "WriteTeamFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <ostream>

namespace zub {

namespace {

// Standard output as a place to write a table.
class StreamSink : public ByteSink {
public:
    explicit StreamSink(std::ostream& out) : m_out(out) {}

protected:
    void overflow(std::string_view bytes) override {
        m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::ostream& m_out;
};

// An output that is one of the inputs, by another name too (a link, another
// name of the same file), would be replaced by what is made of it: refused
// before anything is read or written.
void refuseOutputOnInput(const std::string& output, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs)
        if (!input.empty() && sameFile(output, input))
            throw Error(output + ": the output file is the input file " + input);
}

// A spreadsheet where a team file belongs would be read as a team file and
// fail on its first line: the line says which command reads it.
void refuseTable(const std::string& file) {
    const std::string program = ZUB_TEAM_PROGRAM_NAME;
    switch (spreadsheetKindOf(file)) {
    case SpreadsheetKind::TeamTable:
        throw Error(file + ": a spreadsheet, not a team file: " + program + " import " + file +
                    " -o TEAM.dat reads it");
    case SpreadsheetKind::OtherTable:
        throw Error(file + ": a table, not a team file: " + program + " build " + file +
                    " -o TEAM.dat reads a statistics table");
    case SpreadsheetKind::None:
        break;
    }
}

} // namespace

std::string errorLine(const std::exception& error) {
    if (const auto* found = dynamic_cast<const FindingError*>(&error))
        return formatFinding(found->finding());
    // A write error's text names no file, as the editor's box says it.
    if (const auto* write = dynamic_cast<const EWriteError*>(&error);
        write && !write->fileName().empty())
        return std::string(ZUB_TEAM_PROGRAM_NAME) + ": " + write->fileName() + ": " +
               write->what() + (write->reason().empty() ? "" : ": " + write->reason());
    std::string line = std::string(ZUB_TEAM_PROGRAM_NAME) + ": " + error.what();
    if (const auto* known = dynamic_cast<const Error*>(&error); known && !known->reason().empty())
        line += ": " + known->reason();
    return line;
}

int runCheck(const std::vector<std::string>& files, std::ostream& err) {
    // The findings go out through one buffer, many lines to a write, as
    // they are found: a file of any number of them costs the buffer.
    constexpr std::size_t kBuffer = 64 << 10;
    std::string buffer;
    const auto flush = [&] {
        err.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    int status = kExitDone;
    for (const std::string& file : files) {
        try {
            refuseTable(file);
            checkTeamFile(file, [&](const Finding& finding) {
                buffer += formatFinding(file, finding);
                buffer += '\n';
                if (buffer.size() >= kBuffer)
                    flush();
                status = kExitFinding;
            });
        } catch (const std::exception& error) {
            // One file that cannot be read stops none of the others.
            buffer += errorLine(error);
            buffer += '\n';
            status = kExitFinding;
        }
    }
    flush();
    err.flush();
    return status;
}

int runExport(const std::string& teamFile, const std::string& outputFile, std::ostream& out,
              std::ostream& err) {
    if (!outputFile.empty())
        refuseOutputOnInput(outputFile, {teamFile});
    refuseTable(teamFile);
    std::optional<TextAfterNul> left;
    if (outputFile.empty()) {
        StreamSink sink(out);
        left = exportTeamFile(teamFile, sink);
        out.flush();
        if (!out)
            throw EWriteError({}, "standard output");
    } else {
        left = writeTeamFileCsv(teamFile, outputFile);
    }
    if (!left)
        return kExitDone;
    // The table holds the team as the editor reads it, which is not all the
    // file: said as check says it, and the status tells a script.
    const auto count = [](std::uint64_t n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    err << formatFinding(teamFile,
                         Finding{{},
                                 left->line,
                                 left->column,
                                 {},
                                 Severity::Error,
                                 "a NUL byte: the table leaves it out and all after it, " +
                                     count(left->bytes, "byte") + " in " +
                                     count(left->lines, "line") +
                                     ", as the editor reads nothing from it on"})
        << "\n";
    return kExitFinding;
}

int runImport(const std::string& csvFile, const std::string& teamFile) {
    refuseOutputOnInput(teamFile, {csvFile});
    importTeamCsvFile(csvFile, teamFile);
    return kExitDone;
}

namespace {

// Two files: their findings, named by the second's lines, or with `brief`
// one line if they differ. True when they differ.
bool diffFiles(const std::string& a, const std::string& b, bool brief, std::ostream& out) {
    if (brief) {
        if (sameTeamFiles(a, b))
            return false;
        out << "Files " << a << " and " << b << " differ\n";
        return true;
    }
    return diffTeamFiles(a, b, [&](const DiffFinding& finding) {
               out << formatDiffFinding(b, finding) << '\n';
           }) > 0;
}

int diffFolders(const std::string& a, const std::string& b, bool brief, std::ostream& out,
                std::ostream& err) {
    FolderCounts counts;
    for (const FolderEntry& entry : pairTeamFolders(a, b)) {
        if (entry.in != FolderEntry::In::Both) {
            const bool inA = entry.in == FolderEntry::In::OnlyA;
            out << "Only in " << (inA ? a : b) << ": " << entry.name << "\n";
            ++(inA ? counts.onlyA : counts.onlyB);
            continue;
        }
        try {
            const bool differ =
                diffFiles(inFolder(a, entry.name), inFolder(b, entry.name), brief, out);
            ++(differ ? counts.differ : counts.same);
        } catch (const std::exception& error) {
            // One file that cannot be read stops none of the others.
            out.flush();
            err << errorLine(error) << "\n";
            ++counts.failed;
        }
    }
    out << folderSummary(counts, a, b) << "\n";
    if (counts.failed)
        return kExitTrouble;
    return counts.differ || counts.onlyA || counts.onlyB ? kExitFinding : kExitDone;
}

} // namespace

int runDiff(const std::string& a, const std::string& b, bool brief, std::ostream& out,
            std::ostream& err) {
    try {
        const bool folderA = isFolder(a);
        const bool folderB = isFolder(b);
        int status = kExitDone;
        if (folderA && folderB)
            status = diffFolders(a, b, brief, out, err);
        // A folder and a file: the file of that name in the folder, as diff
        // takes them.
        else if (diffFiles(folderA ? inFolder(a, fileNameOf(b)) : a,
                           folderB ? inFolder(b, fileNameOf(a)) : b, brief, out))
            status = kExitFinding;
        out.flush();
        return status;
    } catch (const std::exception& error) {
        out.flush();
        err << errorLine(error) << "\n";
        return kExitTrouble;
    }
}

} // namespace zub

namespace zub {

namespace {

// The tables as the user named them, for a command to paste.
std::string tablesNamed(const BuildRequest& request) {
    std::string out;
    for (const std::string& table : request.tables)
        out += (out.empty() ? "" : " ") + commandLineWord(table);
    if (!request.people.empty())
        out += " --people " + commandLineWord(request.people);
    return out;
}

// How to choose one of the teams the tables hold, in the options of
// build: the year where they span several, the team where a year has
// several; or the command that writes each into a folder.
std::string howToChoose(const TeamChoice& choice, const BuildRequest& request) {
    const bool year = choice.years > 1;
    const bool team = choice.teams.size() > choice.years;
    std::string command = std::string(ZUB_TEAM_PROGRAM_NAME) + " build " + tablesNamed(request);
    std::string folder = "teams/";
    if (request.options.year) {
        command += " --year " + std::to_string(*request.options.year);
        folder = "season" + std::to_string(*request.options.year) + "/";
    }
    return std::string(" with ") +
           (year && team ? "--year and --team"
            : year       ? "--year"
                         : "--team") +
           ", or write each into a folder: " + command + " -o " + folder;
}

// Says a team's findings but for the first `skip` (said once for all; with
// --verbose they name who was left out); true when it can be written. A
// finding that names a table's row also names the team file it concerns.
bool report(const BuiltTeam& team, const std::string& name, const BuildRequest& request,
            std::ostream& err, std::size_t skip = 0) {
    for (std::size_t i = skip; i < team.findings.size(); ++i) {
        Finding finding = team.findings[i];
        if (team.choice && i + 1 == team.findings.size())
            finding.message += howToChoose(*team.choice, request);
        if (!finding.file.empty() && i >= team.tableFindings)
            finding.message += " (" + fileNameOf(name) + ")";
        err << formatFinding(name, finding) << "\n";
    }
    return team.ok();
}

// "1984CHN.dat: 20 of 20 batters, 14 of 14 pitchers, 9 left out"
std::string summaryLine(const std::string& name, const BuiltTeam& team) {
    const int batterSlots = kStartersSection.slotCount + kBenchSection.slotCount;
    return fileNameOf(name) + ": " + std::to_string(team.batters) + " of " +
           std::to_string(batterSlots) + " batters, " + std::to_string(team.pitchers) + " of " +
           std::to_string(kPitchersSection.slotCount) + " pitchers, " +
           std::to_string(team.leftOut.size()) + " left out";
}

// 2923 -> "2,923"
std::string withThousands(long count) {
    std::string digits = std::to_string(count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// A team's file in a season's folder: its year and team, e.g. 1984CHN.dat,
// with anything but letters and digits of the team's name as "_".
std::filesystem::path teamFileName(const TeamKey& key) {
    std::string name = key.year ? std::to_string(*key.year) : std::string();
    for (char c : key.team)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return pathOf(name + ".dat");
}

bool namesFolder(const std::string& output) {
    std::error_code ignored;
    return output.ends_with('/') || output.ends_with('\\') ||
           std::filesystem::is_directory(pathOf(output), ignored);
}

// "E" -> "East", as a teams table's divID stands for.
std::string divisionWord(const std::string& division) {
    if (division == "E")
        return "East";
    if (division == "W")
        return "West";
    if (division == "C")
        return "Central";
    return division;
}

// Whether stderr is a terminal, for the progress line.
bool errIsTerminal(const std::ostream& err) {
    return &err == &std::cerr && standardErrorIsTerminal();
}

} // namespace

int runTeams(const std::vector<std::string>& tables, const BuildOptions& options, std::ostream& out,
             std::ostream& err) {
    const SeasonBuilder builder = readSeasonPaths(tables, {}, options);
    for (const Finding& finding : builder.tableFindings())
        err << formatFinding(finding) << "\n";
    std::vector<TeamKey> keys = builder.teams();
    // Newest season first, teams of a season by code.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TeamKey& a, const TeamKey& b) { return a.year > b.year; });
    for (const TeamKey& key : keys) {
        std::string line = key.year ? std::to_string(*key.year) : std::string("(no year)");
        line += "  " + bareInput(key.team.empty() ? std::string("(no team)") : key.team);
        if (!key.name.empty())
            line += "  " + bareInput(key.name);
        const std::string place =
            key.league + (key.division.empty() ? "" : " " + divisionWord(key.division));
        if (!place.empty())
            line += "  " + bareInput(place);
        out << line << "\n";
    }
    if (keys.empty()) {
        err << ZUB_TEAM_PROGRAM_NAME << ": the tables hold no teams"
            << (options.year ? " of " + std::to_string(*options.year) : std::string()) << "\n";
        return kExitFinding;
    }
    return kExitDone;
}

int runBuild(const BuildRequest& request, std::ostream& out, std::ostream& err) {
    std::vector<std::string> inputs = request.tables;
    inputs.push_back(request.people);
    bool toFolder = namesFolder(request.output);
    if (!toFolder)
        refuseOutputOnInput(request.output, inputs);
    const SeasonBuilder builder = readSeasonPaths(request.tables, request.people, request.options);
    const std::vector<TeamKey> keys = builder.teams();
    // A season chosen and no team: an output not named as a team file
    // (NAME.dat) stands for a folder.
    const auto namedAsTeamFile = [](const std::string& name) {
        return name.size() > 4 && endsWithIgnoringCase(name, ".dat");
    };
    if (!toFolder && request.options.year && !request.options.team && keys.size() > 1 &&
        !namedAsTeamFile(request.output))
        toFolder = true;

    // What the tables say as a whole, once for all the teams.
    for (const Finding& finding : builder.tableFindings())
        err << formatFinding(finding) << "\n";
    if (keys.empty()) {
        std::string chosen;
        if (request.options.year)
            chosen += " of " + std::to_string(*request.options.year);
        if (request.options.team)
            chosen += " for team " + bareInput(*request.options.team);
        err << ZUB_TEAM_PROGRAM_NAME << ": " << tablesNamed(request) << ": no players" << chosen
            << "; nothing written\n";
        return kExitFinding;
    }

    if (!toFolder) {
        const BuiltTeam team = builder.buildOne();
        if (!report(team, request.output, request, err, team.tableFindings))
            return kExitFinding;
        writeTeamFile(request.output, LineStore(team.lines));
        out << summaryLine(request.output, team) << "\n";
        return kExitDone;
    }

    // One file per team; a team that fails stops none of the others.
    const std::filesystem::path folder = pathOf(request.output);
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        throw Error("Cannot create folder " + request.output, error.message());
    const bool progress = errIsTerminal(err);
    long written = 0;
    long failed = 0;
    std::size_t done = 0;
    for (const TeamKey& key : keys) {
        const std::string file = utf8Of(folder / teamFileName(key));
        const BuiltTeam team = builder.build(key);
        if (progress)
            err << "\r" << ++done << " of " << keys.size() << " teams" << std::flush;
        try {
            refuseOutputOnInput(file, inputs);
            if (!report(team, file, request, err, team.tableFindings)) {
                ++failed;
                continue;
            }
            writeTeamFile(file, LineStore(team.lines));
            out << summaryLine(file, team) << "\n";
            ++written;
        } catch (const std::exception& error) {
            err << errorLine(error) << "\n";
            ++failed;
        }
    }
    if (progress)
        err << "\r\x1b[K" << std::flush;
    out << "wrote " << withThousands(written) << (written == 1 ? " team file" : " team files")
        << " into " << request.output;
    if (failed)
        out << "; " << failed << (failed == 1 ? " team" : " teams") << " failed";
    out << "\n";
    return failed || written == 0 ? kExitFinding : kExitDone;
}

} // namespace zub
