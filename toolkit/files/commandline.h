// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a window program: `PROGRAM [FILE]`, or --help or
// --version. Read before the window exists, so that the texts print
// without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The texts a window program writes to the terminal, in English as the
// terminal's programs write theirs.
struct ConsoleTexts {
  // --help; %1: the program, %2: its summary, %3: where to turn without a
  // display.
  const char* help;
  const char* usageError;  // %1: the program, %2: the problem
  const char* oneFile;     // the problem of more than one file
  const char* noDisplay;   // %1: the program, %2: where to turn without a display
};

struct WindowProgram {
  QString name;     // "polyreg"
  QString summary;  // one line on what the window does
  QString console;  // where to turn without a display, one line
  ConsoleTexts texts;
  // The warning on stderr of the recent files' settings file that is not
  // a regular file (RecentFiles::WarnOfUnusableFileWith).
  const char* unusableSettings;
};

struct CommandLine {
  enum class Action { Start, Print, UsageError };
  Action action = Action::Start;
  QString text;  // the help or version text, or the usage error's problem
  // Start: the file to open, as an absolute path; empty for none.
  QString file;
};

// arguments: the whole command line, the program's own name first.
CommandLine ReadCommandLine(const QStringList& arguments, const WindowProgram& program);

// Prints the help or version text (stdout) or the usage error (stderr) and
// returns the exit status; nothing when the window is to start.
std::optional<int> AnswerCommandLine(const CommandLine& command, const WindowProgram& program);

// The C command line as text, in the file-name encoding.
QStringList ArgumentsOf(int argc, char** argv);
