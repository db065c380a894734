// SPDX-License-Identifier: GPL-3.0-or-later
// What loading a data file came to, the same for every front end: loaded,
// with the warnings about how its lines hold the numbers, or refused by the
// character check with the message that says why. A file that fails to
// read (missing, unreadable, a text that is no number, too many points,
// rows or columns) is the third outcome: its run-time error is raised, and
// the program's state keeps the previous file whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DataFileLoad {
  // The message of a refused file; nothing when the file was loaded.
  std::optional<std::string> Refusal;
  // For a loaded file: what the user should look at, in the order found.
  std::vector<std::string> Warnings;
};

// A Ctrl-Z that ended the text where data follows it: the readers keep to
// the end of the text, and the user hears of what they left unread.
void AddEndOfTextWarning(const std::string& path, DataFileLoad& load);

// The character check of the file at path, its verdict stored in
// fileCheckCode: the refusal's message, or nothing when the file passes.
std::optional<std::string> CharacterCheckRefusal(const std::string& path, int32_t& fileCheckCode);
