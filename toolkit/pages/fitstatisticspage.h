// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fit a window shows, in the line under its report
// and on its Statistica page, the same in both windows: the page has the
// model's lines and the tables of the coefficients and of the analysis of
// variance, and what the program adds in its own words (polyreg: the
// degree reported and the comparison of the degrees; multireg: the variance
// inflation of every input). Numbers take the decimal separator of the
// user's locale.
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/present/texttable.h"
#include "toolkit/controls/notebox.h"
#include "toolkit/controls/statspanel.h"

// What a program adds to the line and the page.
struct FitStatisticsAdditions {
  // How the program calls its observations.
  const char* Observations = nullptr;
  // A paragraph of its own above the model's lines.
  std::vector<std::string> Notes;
  // Lines above the model's lines, in their paragraph.
  std::vector<std::string> Heading;
  // The program's table, under the coefficients and the variance.
  TextTable Table;
  // Lines under the tables.
  std::vector<std::string> Remarks;
  // A line added under the goodness of fit, under the report.
  std::string LineNote;
};

void ShowFitStatistics(NoteBox& line, StatsPanel& page, const FitGoodness& fit,
                       const FitStatisticsAdditions& additions);
void ClearFitStatistics(NoteBox& line, StatsPanel& page);
