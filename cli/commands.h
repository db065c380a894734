// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands of regfit. Each takes the arguments after its name and
// returns the exit status: 0 success, 1 refused input or run-time error,
// 2 usage error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

// The whole command line after the program's name: a subcommand, --help or
// --version.
int RunCommandLine(Args args);

int RunCheck(const Args& args);
int RunPoly(const Args& args);
int RunMulti(const Args& args);
int RunPredict(const Args& args);

// Prints the usage text to stderr and returns the usage exit status.
int UsageError(const std::string& problem);
// As UsageError; with --json among the options, also the document
// {"usage_error": PROBLEM} on stdout.
int UsageError(const std::string& problem, const Args& args);
// Prints the error-box text of a run-time error to stderr; returns 1.
int ReportRunError(const std::exception& e);

// FILE of --out-dir DIR (the current folder when DIR is empty).
std::string InDir(const std::string& dir, const std::string& name);
// A report file line by line, as the windows' text boxes show it.
void PrintTextFile(int openFile);
// The warnings of a loaded data file, one a line on stderr, so that the
// printed report stays as it is.
void PrintWarnings(const std::vector<std::string>& warnings);
