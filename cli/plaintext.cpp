// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plaintext.h"

#include <cstdio>
#include <iostream>

std::string NumberText(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.17Lg", value);
  return text;
}

std::string StatisticText(const Statistic& value) {
  return value ? NumberText(*value) : "n/a";
}

const char* YesNo(bool value) {
  return value ? "yes" : "no";
}

void PrintNameValue(const std::string& name, const std::string& value) {
  std::cout << name << " " << value << "\n";
}

void PrintTableRow(const std::vector<std::string>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) std::cout << (i == 0 ? "" : " ") << cells[i];
  std::cout << "\n";
}
