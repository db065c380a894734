// SPDX-License-Identifier: GPL-3.0-or-later
// A table of text cells with its caption and header, as a page shows it and
// as it is copied.
#pragma once

#include <string>
#include <vector>

struct TextTable {
  std::string Name;  // the caption above the table, also its accessible name
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
};
