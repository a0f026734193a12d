// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team: team files checked, turned into spreadsheets and back, and built
// from statistics tables, from a command line.
#include "Process.h"
#include "TeamTool.h"

#include <iostream>

int main(int argc, char** argv) {
    zub::cleanUpSavesOnInterrupt();
    zub::useBinaryStandardOutput();
    return zub::runTeamTool(zub::commandLineArguments(argc, argv), std::cout, std::cerr);
}
