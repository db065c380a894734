// SPDX-License-Identifier: GPL-3.0-or-later
// The --stats output read back: "name value" lines, and tables that start
// with a line holding only their name, then a header line, then one line
// per row, ended by an empty line.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct StatsOutput {
  std::vector<std::string> lineOrder;
  std::map<std::string, std::string> lines;
  // Each table's rows as maps from header to cell.
  std::map<std::string, std::vector<std::map<std::string, std::string>>> tables;
  // Whatever followed the statistics (the curve samples), line by line.
  std::vector<std::string> rest;
};

inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A table name is one of the given names; anything after the last table that
// is not a "name value" line known to precede it is rest.
inline StatsOutput ReadStatsOutput(const std::string& text,
                                   const std::vector<std::string>& tableNames) {
  StatsOutput out;
  std::istringstream in(text);
  std::string line;
  bool tablesBegun = false;
  while (std::getline(in, line)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() == 1 &&
        std::find(tableNames.begin(), tableNames.end(), words[0]) != tableNames.end()) {
      tablesBegun = true;
      std::string header;
      std::getline(in, header);
      const std::vector<std::string> columns = Words(header);
      auto& rows = out.tables[words[0]];
      while (std::getline(in, line) && !line.empty()) {
        const std::vector<std::string> cells = Words(line);
        std::map<std::string, std::string> row;
        for (size_t c = 0; c < columns.size() && c < cells.size(); ++c) row[columns[c]] = cells[c];
        rows.push_back(row);
      }
    } else if (line.empty()) {
      continue;
    } else if (!tablesBegun || (words.size() >= 2 && !std::isdigit(words[0][0]) &&
                                words[0][0] != '-' && words[0][0] != '.')) {
      if (words.empty()) continue;
      out.lineOrder.push_back(words[0]);
      out.lines[words[0]] = line.substr(words[0].size() + 1);
    } else {
      out.rest.push_back(line);
    }
  }
  return out;
}
