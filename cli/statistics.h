// SPDX-License-Identifier: GPL-3.0-or-later
// What --stats prints after the report: "name value" lines, then tables.
// A table is a line with its name, a header line and one line per row,
// the columns separated by single blanks, and ends with an empty line.
// Numbers have 17 significant digits; a value the data leave undefined is
// printed as n/a.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "polyreg/core/degreecomparison.h"
#include "shared/fit/leastsquares.h"

// The lines and tables that both subcommands print.
void PrintStatistics(const FitGoodness& fit);
// The degree table of poly, with its hint line when a lower degree fits
// nearly as well, and its note when another degree fits clearly better.
void PrintDegreeComparison(const DegreeComparison& comparison);
// The variance inflation table of multi, for inputs of the given table
// parameters, with the line that names the collinear inputs.
void PrintVarianceInflation(const FitGoodness& fit, const std::vector<int32_t>& parameters);
