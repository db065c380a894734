// SPDX-License-Identifier: GPL-3.0-or-later
// What regfit prints: report files as the windows' text boxes show them,
// the warnings of a loaded data file, and where the report files go.
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "shared/io/textfile.h"

std::string InDir(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : (std::filesystem::path(dir) / name).string();
}

void PrintTextFile(int openFile) {
  TextFileReader f(openFile);
  while (!f.AtEnd()) {
    std::cout << f.ReadLineText() << "\n";
    f.SkipLine();
  }
  CloseTextFile(f);
}

void PrintWarnings(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::cerr << warning << "\n";
}
