// SPDX-License-Identifier: GPL-3.0-or-later
// The values a prediction is asked for: typed or pasted into a window, given
// on regfit's command line or in a file. One row per line, the row's numbers
// separated by blanks; blank lines are skipped. Each number is read as the
// data files' numbers are: only digits, "+", "-" and "." (no exponent), the
// token rules of the text reader. A row that breaks these rules is refused
// with its line number.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/base/runerrors.h"

// A refused value or row; the text names the line.
class ValueInputError : public RunError {
 public:
  explicit ValueInputError(const std::string& text) : RunError(text) {}
};

// More rows than a window table or a run is meant to hold.
inline constexpr int32_t kMaxValueRows = 10000;

struct ValueRows {
  std::vector<std::vector<long double>> Rows;
  std::vector<int32_t> Lines;  // the line of each row, from 1
  // The values the typed digits stand for, row after row: "0.1" is 1/10 and
  // 1700000000.123456789012 keeps every digit. Empty for rows that were not
  // read from text.
  std::vector<std::vector<mpq_class>> Exact;
  // What the user should know of rows that were read: data after a
  // Ctrl-Z that ended the text, which was not read.
  std::vector<std::string> Warnings;
  // Row i exactly: as typed, or the stored values themselves.
  std::vector<mpq_class> ExactRow(size_t i) const;
};

struct ValueTextRules {
  // Cells pasted from a spreadsheet: a tab also separates numbers, and this
  // decimal separator stands for ".".
  bool SpreadsheetCells = false;
  char DecimalSeparator = '.';
  // What a refusal calls the place of a row: "Linia 3: ...".
  std::string PlaceName = "Linia";
};

// Rows of exactly `width` numbers. Throws ValueInputError for a line with a
// character outside the rules, a token that is not a number (quoted, cut
// to about 40 characters) or longer than a number may be, a row of another
// width, no row at all or more than kMaxValueRows rows.
ValueRows ReadValueRows(const std::string& text, int32_t width, const ValueTextRules& rules = {});
// The same for a values file (--at-file), read in pieces: a line or a run
// of blanks of any length is read in bounded memory, and a refusal comes as
// soon as its place is read. The file's errors raise InputOutputError.
ValueRows ReadValueFile(const std::string& fileName, int32_t width);

// A comma-separated list on one line (--at 1,2.5,4): one value per row,
// refused by its place in the list ("Valoarea 3: ..."), an empty place
// among them.
ValueRows ReadValueList(const std::string& list);
