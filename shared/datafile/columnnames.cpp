// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/columnnames.h"

#include <cstdio>
#include <fstream>

#include "shared/io/textfile.h"

namespace {

// A name longer than this is cut: it labels a column, not a paragraph.
constexpr size_t kLongestName = 40;

// Dropping the CR too lets a companion with CRLF line ends, read in binary mode, give the same
// names.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string ColumnNamesFileName(const std::string& dataFileName) {
  return dataFileName + ".nume";
}

std::vector<std::string> ReadColumnNames(const std::string& dataFileName, int columns) {
  std::ifstream file(ColumnNamesFileName(dataFileName), std::ios::binary);
  std::vector<std::string> names;
  std::string line;
  // One name beyond columns is let in, so that a companion with too many lines fails the count
  // below: for 3 columns, reading stops at 4 names.
  while (file && std::getline(file, line) && static_cast<int>(names.size()) <= columns) {
    const std::string name = Trimmed(line).substr(0, kLongestName);
    // A blank line, even one after the last name, leaves the file without names.
    if (name.empty()) return {};
    names.push_back(name);
  }
  if (static_cast<int>(names.size()) != columns) return {};
  return names;
}

void WriteColumnNames(const std::string& dataFileName, const std::vector<std::string>& names) {
  const std::string path = ColumnNamesFileName(dataFileName);
  if (names.empty()) {
    std::remove(path.c_str());
    return;
  }
  TextFileWriter out(path);
  for (const std::string& name : names) {
    // A blank name still needs a line: an empty one would make ReadColumnNames drop every name.
    out.WriteText(Trimmed(name).empty() ? "?" : Trimmed(name));
    out.EndLine();
  }
  out.Close();
}
