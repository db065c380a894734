// What regfit prints: report files as the windows' text boxes show them,
// the refusal of a data file, and where the report files go.
#include <filesystem>
#include <iostream>
#include <string>

#include "commands.h"
#include "datacheck.h"
#include "textfile.h"

std::string InDir(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : (std::filesystem::path(dir) / name).string();
}

bool RefuseInvalidDataFile(const std::string& path, int32_t& fileCheckCode) {
  CheckDataFile(path, fileCheckCode);
  if (fileCheckCode == 0) return false;
  std::cout << kInvalidDataFileMessage << "\n";
  return true;
}

void PrintTextFile(const std::string& fileName) {
  TextFileReader f(fileName);
  while (!f.AtEnd()) {
    std::cout << f.ReadLineText() << "\n";
    f.SkipLine();
  }
  CloseTextFile(f);
}
