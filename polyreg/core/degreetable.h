// SPDX-License-Identifier: GPL-3.0-or-later
// The degree comparison as the statistics page shows it: one row per
// fitted degree, the reported one marked.
#pragma once

#include "polyreg/core/degreecomparison.h"
#include "shared/present/statisticstables.h"

// Degree, sum of squared deviations, the standard deviation as the report
// gives it (dividing by n - 1), the residual standard error (dividing by
// n - p), R², adjusted R², AIC, BIC, and "da" on the reported degree.
TextTable DegreeTable(const DegreeComparison& comparison, char decimalSeparator);
