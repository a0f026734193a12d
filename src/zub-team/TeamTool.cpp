// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamTool.h"

#include "TeamCommands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <ostream>

namespace zub {

namespace {

constexpr const char* kProgram = ZUB_TEAM_PROGRAM_NAME;

// The options of every command, filled by the parser.
struct Request {
    // Shared by check, diff, export and import, which is possible because one run takes a single
    // command.
    std::vector<std::string> files;
    // For export and import only; build keeps its own output in `build.output`.
    std::string output;
    bool brief = false;
    // Filled by build and by teams, which uses just the tables and the year.
    BuildRequest build;
};

// The options are bound to the fields of `request` by reference and filled during the parse, so
// `request` must outlive the use of `app`.
void describe(CLI::App& app, Request& request) {
    app.description("Checks ZUB team files, compares them, turns them into spreadsheets (CSV) and "
                    "back, and builds them from season statistics tables.");
    app.footer(std::string("The manual: ") + ZUB_TEAM_MANUAL + "\n");
    app.set_version_flag("--version", std::string(kProgram) + " " + ZUB_VERSION);
    // Exactly one command must be given; `runTeamTool` relies on this when it takes the front of
    // the parsed commands.
    app.require_subcommand(1, 1);

    CLI::App* check =
        app.add_subcommand("check", "Check team files against the layout: one line per finding, "
                                    "FILE:LINE:COLUMN: error|warning: text");
    // An option bound to a vector takes one or more values, so check can be given many files at
    // once.
    check->add_option("FILE", request.files, "Team files")->required();

    CLI::App* diff = app.add_subcommand(
        "diff", "Compare two team files by player and value: one line per finding, B:LINE: text; "
                "exit 0 the same, 1 different, 2 trouble");
    // Exactly two values are asked for, so `runTeamTool` can index `files[0]` and `files[1]`
    // without looking at the size.
    diff->add_option("FILE", request.files,
                     "Two team files, spreadsheets (CSV) or folders of team files: the first, "
                     "then the second, whose lines the findings name")
        ->required()
        ->expected(2);
    diff->add_flag("-q,--brief", request.brief, "Only say whether they differ");

    CLI::App* exportCommand =
        app.add_subcommand("export", "Write a team file as a spreadsheet (CSV)");
    exportCommand->add_option("TEAM", request.files, "The team file")->required()->expected(1);
    // Not required: left out, `output` stays empty, which `runExport` takes to mean standard
    // output.
    exportCommand->add_option("-o,--output", request.output,
                              "The CSV file to write (standard output without it)");

    CLI::App* importCommand =
        app.add_subcommand("import", "Write the team file a spreadsheet (CSV) describes");
    importCommand->add_option("CSV", request.files, "The spreadsheet")->required()->expected(1);
    // Required, unlike export's: import has no form that writes to standard output.
    importCommand->add_option("-o,--output", request.output, "The team file to write")->required();

    BuildRequest& build = request.build;
    CLI::App* buildCommand = app.add_subcommand(
        "build", "Build team files from statistics tables (databank, statistics sites)");
    buildCommand
        ->add_option("TABLE", build.tables,
                     "Statistics tables (CSV: batting, pitching, fielding, appearances, teams, "
                     "people), or folders of them")
        ->required();
    buildCommand->add_option("--people", build.people,
                             "The people table: names, bats and throws by playerID");
    // Without the option the field stays unset rather than 0, and `runBuild` tests for that to
    // tell a chosen season from none.
    buildCommand->add_option("--year", build.options.year, "Take the rows of this season");
    buildCommand->add_option("--team", build.options.team, "Take the rows of this team");
    buildCommand->add_flag("--verbose", build.options.verbose,
                           "Also list unused columns, skipped rows and players left out");
    // One option serves both forms; `runBuild` decides between file and folder from the name, from
    // whether such a folder exists and from the teams found.
    buildCommand
        ->add_option("-o,--output", build.output,
                     "The team file to write; a folder (FOLDER/) for every team, or with --year "
                     "and no --team")
        ->required();

    CLI::App* teamsCommand = app.add_subcommand(
        "teams", "List the seasons and teams statistics tables hold, newest season first");
    teamsCommand->add_option("TABLE", build.tables, "Statistics tables (CSV), or folders of them")
        ->required();
    // Bound to the same field as build's `--year`; the two cannot clash, as only one command is
    // parsed.
    teamsCommand->add_option("--year", build.options.year, "Only this season");
}

int usageError(const CLI::ParseError& error, std::ostream& err) {
    err << kProgram << ": " << error.what() << "\n"
        << "Try '" << kProgram << " --help' for more information.\n";
    return kExitUsage;
}

} // namespace

// The first word is checked, then the arguments are parsed into `request`, then the command runs.
// Usage errors return `kExitUsage` before any command has started.
int runTeamTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    CLI::App app("", kProgram);
    Request request;
    describe(app, request);
    // A word where the command belongs that names none: CLI11 would only say
    // that a command is required.
    const auto isCommand = [&app](const std::string& word) {
        // With a filter `get_subcommands` goes through all the commands described; without one it
        // gives only those parsed, and nothing has been parsed yet.
        const std::vector<CLI::App*> commands = app.get_subcommands([](CLI::App*) { return true; });
        return std::any_of(commands.begin(), commands.end(),
                           [&word](CLI::App* command) { return command->check_name(word); });
    };
    // An empty command line and a leading option such as `--version` are left to the parser.
    if (!arguments.empty() && !arguments.front().starts_with('-') &&
        !isCommand(arguments.front())) {
        err << kProgram << ": '" << arguments.front() << "' is not a command\n"
            << "Try '" << kProgram << " --help' for more information.\n";
        return kExitUsage;
    }
    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // When a command was named before `--help`, CLI11 gives that command's help here.
        out << app.help();
        return kExitDone;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return kExitDone;
    } catch (const CLI::CallForVersion& version) {
        // The exception carries the text set by `set_version_flag` as its message.
        out << version.what() << "\n";
        // Asking for help or the version ends the parse by an exception but is no error. These
        // types derive from `ParseError`, so their handlers must stay above the general one.
        return kExitDone;
    } catch (const CLI::ParseError& error) {
        return usageError(error, err);
    }

    try {
        // Without a filter this lists the commands that were parsed, here exactly one.
        const std::string command = app.get_subcommands().front()->get_name();
        if (command == "check")
            return runCheck(request.files, err);
        if (command == "diff")
            return runDiff(request.files[0], request.files[1], request.brief, out, err);
        if (command == "export")
            return runExport(request.files.front(), request.output, out, err);
        if (command == "import")
            return runImport(request.files.front(), request.output);
        if (command == "teams")
            return runTeams(request.build.tables, request.build.options, out, err);
        // Only build is left by now. A command added to `describe` needs its own branch above, or
        // it would run as build.
        return runBuild(request.build, out, err);
    } catch (const std::exception& error) {
        // Errors that a command throws, such as a refused output file, become one line here;
        // `runDiff` reports its own and returns its own status for trouble.
        err << errorLine(error) << "\n";
        return kExitFinding;
    }
}

} // namespace zub
