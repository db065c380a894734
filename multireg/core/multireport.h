// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a multiple regression run as the window shows it: the
// report's standard deviation and coefficients, the statistics page
// (the model's lines, the coefficient table, the ANOVA, the variance
// inflation of every input and the collinearity warning) and the chart
// of the observed against the fitted output where the fit has one.
#pragma once

#include "multireg/core/fitstatistics.h"
#include "multireg/core/multistate.h"
#include "shared/present/reportdocument.h"

// After FitMultiple has written the report into state.Coefficients and
// state.ResidualSumSquares; fit is ComputeExactMultiStatistics of the
// selection with CompareWithReport done.
ReportDocument MultiReport(const MultiState& state, const MultiFitStatistics& fit,
                           const ReportOrigin& origin, char decimalSeparator);
