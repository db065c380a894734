// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datalines.h"

// Separate passes over a data file's text count its records, look for data after the end of text
// and find the first line with a differing token count; the first uses the caller's reader from
// where it stands, the others open their own.
int64_t CountRecords(TextFileReader& file, int32_t numbers) {
  int64_t records = 0;
  for (file.SkipBlankLines(); !file.AtEnd(); file.SkipBlankLines()) {
    // Counted before its numbers are read, so a record cut short still counts.
    ++records;
    for (int32_t k = 0; k < numbers; ++k) {
      long double ignored = 0;
      file.TryReadReal(ignored);
    }
    file.SkipLine();
  }
  return records;
}

std::optional<int32_t> FindDataAfterEndOfText(const std::string& fileName) {
  TextFileReader file(fileName);
  while (!file.AtEnd()) file.SkipLine();
  const std::optional<int32_t> line = file.DataAfterEndOfText();
  CloseTextFile(file);
  return line;
}

std::optional<UnevenLine> FindUnevenLine(const std::string& fileName, int32_t expected) {
  TextFileReader file(fileName);
  std::optional<LineCount> first;
  for (file.SkipBlankLines(); !file.AtEnd(); file.SkipBlankLines()) {
    const LineCount here{file.LineNumber(), file.CountTokensOnLine()};
    file.SkipLine();
    if (!first) first = here;
    // With expected 0, lines of 3, 3 and 2 tokens return the first and third; with 4, the first
    // line is returned as both.
    if (here.count != (expected > 0 ? expected : first->count)) {
      CloseTextFile(file);
      return UnevenLine{*first, here};
    }
  }
  CloseTextFile(file);
  return std::nullopt;
}
