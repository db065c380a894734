// SPDX-License-Identifier: GPL-3.0-or-later
// What --json answers besides a result: refusals and errors as documents,
// so that a script reading standard output always gets JSON, and file
// names that JSON can carry whatever their bytes.
#pragma once

#include <exception>
#include <string>

#include "cli/json.h"

// The name itself when it is UTF-8; otherwise each byte that belongs to no
// UTF-8 character is written as the four characters \xNN (its hex code), so
// that the name stays readable and two names stay apart.
std::string JsonFileName(const std::string& name);

// An error that ended the run: {"refused": TEXT} for a file the programs
// will not use, {"error": TEXT} for any other, TEXT as the error box shows
// it, followed by the members of held (what the run knows for certain all
// the same); the text also goes to standard error. Returns the exit status 1.
int PrintJsonError(const std::exception& e, const Json& held = Json::object());

// Arguments regfit cannot take: {"usage_error": PROBLEM}. Returns 2.
int PrintJsonUsageError(const std::string& problem);
