// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCommands.h"

#include "Errors.h"
#include "FileSystem.h"
#include "FindingError.h"
#include "QuotedInput.h"
#include "SafeSave.h"
#include "SeasonTables.h"
#include "TableLoad.h"
#include "TeamCheck.h"
#include "TeamCsv.h"
#include "TeamFolders.h"
#include "TeamSource.h"
#include "TeamTool.h"
#include "WriteTeamFile.h"

#include <cctype>
#include <filesystem>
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

// Paths in UTF-8, as every file name here is (on Windows the command line
// comes in UTF-8 too).
std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// How to choose one of the teams the tables hold, in the options of
// build: the year where they span several, the team where a year has
// several; or a folder for all of them.
std::string howToChoose(const TeamChoice& choice) {
    const bool year = choice.years > 1;
    const bool team = choice.teams.size() > choice.years;
    return std::string(" with ") +
           (year && team ? "--year and --team"
            : year       ? "--year"
                         : "--team") +
           ", or write each into a folder with -o FOLDER/";
}

// Says a team's findings and, when asked, who was left out; true when it
// can be written.
bool report(const BuiltTeam& team, const std::string& name, bool verbose, std::ostream& err) {
    for (std::size_t i = 0; i < team.findings.size(); ++i) {
        Finding finding = team.findings[i];
        if (team.choice && i + 1 == team.findings.size())
            finding.message += howToChoose(*team.choice);
        err << formatFinding(name, finding) << "\n";
    }
    if (verbose)
        for (const std::string& player : team.leftOut)
            err << formatFinding(
                       name,
                       Finding{{}, 0, 0, {}, Severity::Note, "left out: " + bareInput(player)})
                << "\n";
    return team.ok();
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

} // namespace

int runBuild(const BuildRequest& request, std::ostream& out, std::ostream& err) {
    std::vector<std::string> inputs = request.tables;
    inputs.push_back(request.people);
    const bool toFolder = namesFolder(request.output);
    if (!toFolder)
        refuseOutputOnInput(request.output, inputs);
    const SeasonBuilder builder = readSeasonTables(request.tables, request.people, request.options);

    if (!toFolder) {
        const BuiltTeam team = builder.buildOne();
        if (!report(team, request.output, request.options.verbose, err))
            return kExitFinding;
        writeTeamFile(request.output, LineStore(team.lines));
        return kExitDone;
    }

    // A whole season: one file per team; a team that fails stops none of the
    // others.
    const std::filesystem::path folder = pathOf(request.output);
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        throw Error("Cannot create folder " + request.output, error.message());
    int written = 0;
    int failed = 0;
    for (const TeamKey& key : builder.teams()) {
        const std::string file = utf8Of(folder / teamFileName(key));
        const BuiltTeam team = builder.build(key);
        try {
            refuseOutputOnInput(file, inputs);
            if (!report(team, file, request.options.verbose, err)) {
                ++failed;
                continue;
            }
            writeTeamFile(file, LineStore(team.lines));
            ++written;
        } catch (const std::exception& error) {
            err << errorLine(error) << "\n";
            ++failed;
        }
    }
    out << "wrote " << written << (written == 1 ? " team file" : " team files") << " into "
        << request.output;
    if (failed)
        out << "; " << failed << (failed == 1 ? " team" : " teams") << " failed";
    out << "\n";
    return failed || written == 0 ? kExitFinding : kExitDone;
}

} // namespace zub
