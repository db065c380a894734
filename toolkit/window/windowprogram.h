// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a window program, the same for both programs: the command
// line, the display check, the file-size signal, Qt with the C numeric
// locale, the desktop file name and window icon (the resource
// :/icons/NAME.svg) and the Romanian Qt texts; then the program's own
// windows.
#pragma once

#include <functional>

#include "toolkit/files/commandline.h"

// Answers --help, --version and usage errors; without a display says so,
// and where to turn instead, and returns 1; otherwise creates the
// application and returns what showWindows returns. showWindows builds and
// shows the windows, hands them the command line's file and runs
// QApplication::exec().
int RunWindowProgram(int argc, char** argv, const WindowProgram& program,
                     const std::function<int(const CommandLine&)>& showWindows);
