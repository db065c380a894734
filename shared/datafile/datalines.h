// SPDX-License-Identifier: GPL-3.0-or-later
// How the lines of a data file hold its numbers, beside the readers that
// take the numbers as one stream: the records still to come, and the first
// line whose count of numbers differs from the one expected. Lines of
// blanks hold no numbers and are passed over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shared/io/textfile.h"

// The records that the readers would still form from here on, each of
// `numbers` numbers taken across lines and the rest of its last line
// skipped; invalid numbers count as numbers.
int64_t CountRecords(TextFileReader& file, int32_t numbers);

// The line of a Ctrl-Z (code 26) that ended the text while data follows
// it: what the readers never saw. Nothing for a file without one, or with
// only blanks after it.
std::optional<int32_t> FindDataAfterEndOfText(const std::string& fileName);

struct LineCount {
  int32_t line = 0;   // counted from 1, blank lines included
  int32_t count = 0;  // the numbers on it, as the readers split them
};

// The first line holding numbers, and the first line holding numbers whose
// count is not `expected` (not the first line's own when expected is 0).
struct UnevenLine {
  LineCount first;
  LineCount uneven;
};
std::optional<UnevenLine> FindUnevenLine(const std::string& fileName, int32_t expected);
