// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The commands of zub-team, each taking what its command line named. Each
// returns its exit status; an error that ends a command is thrown, and the
// caller says it in one line.

#include "SeasonTeam.h"

#include <exception>
#include <iosfwd>
#include <string>
#include <vector>

namespace zub {

// The line that says an error: "zub-team: " and its text, and for a file
// the system's reason after a colon ("...: Permission denied"); an error
// that is a finding in an input (a table that is not CSV) is its finding's
// line, as check prints findings.
std::string errorLine(const std::exception& error);

// Checks each file; every finding, and a file that cannot be read, is a line
// on `err`. 0 when every file is clean.
int runCheck(const std::vector<std::string>& files, std::ostream& err);

// Compares two team files (a spreadsheet stands for the team file it
// describes), or the team files of the same name in two folders: each
// finding a line on `out`, as diff does, or with `brief` only whether they
// differ. 0 the same, 1 different, 2 when a file or folder cannot be read
// (said on `err`); it throws nothing.
int runDiff(const std::string& a, const std::string& b, bool brief, std::ostream& out,
            std::ostream& err);

// The team file as a spreadsheet, into `outputFile` or, when that is empty,
// onto `out`; read as the editor reads it, so a NUL ends it, which is a
// line on `err` and status 1.
int runExport(const std::string& teamFile, const std::string& outputFile, std::ostream& out,
              std::ostream& err);

// The team file a spreadsheet describes.
int runImport(const std::string& csvFile, const std::string& teamFile);

struct BuildRequest {
    std::vector<std::string> tables;
    std::string people;
    BuildOptions options; // the season, the team, and whether to say more
    std::string output;   // a team file, or a folder for a whole season
};

// The seasons and teams statistics tables (or folders of them) hold, one
// line each on `out`, newest season first: year, team, and the name, league
// and division a teams table gives.
int runTeams(const std::vector<std::string>& tables, const BuildOptions& options, std::ostream& out,
             std::ostream& err);

// Team files from statistics tables (or folders of them): warnings and notes
// on `err`, a line per file written and the count of files on `out`.
int runBuild(const BuildRequest& request, std::ostream& out, std::ostream& err);

} // namespace zub
