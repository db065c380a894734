// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of one line of a spreadsheet export: how a line splits at its
// separator, what each cell is, and which separator a set of lines uses.
#pragma once

#include <optional>
#include <string>
#include <vector>

using ExportCells = std::vector<std::string>;

enum class CellKind {
  Number,     // an optional sign, digits, at most one decimal point or comma
  Exponent,   // a number with an exponent, such as 1E5, which the data files refuse
  TooLong,    // a number longer than the programs read as one
  NotNumber,  // a word, or a number with a typo
};

ExportCells SplitCells(const std::string& line, char separator);

// What the cell is; a Number is also given as the strict file writes it
// ("." as the point).
CellKind ClassifyCell(const std::string& cell, char separator, std::string* strict = nullptr);

// The strict numbers of a line whose every cell is a Number.
std::optional<ExportCells> NumberRow(const std::string& line, char separator);

// A header holds words: some cell is no number in any form, and none of
// them looks like a number with a typo (it begins with a digit, a sign or
// a point).
bool IsHeaderLine(const std::string& line, char separator);

// The separator under which every data line but the first (which may be a
// header) reads as numbers in the same count; else the first separator
// that the lines hold, so that the reading names the faulty line.
char DetectSeparator(const std::vector<std::string>& dataLines);

std::string Trimmed(const std::string& text);
