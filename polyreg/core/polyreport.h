// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a polynomial regression run as the window shows it: the
// report's degree, standard deviation and coefficients, the line under the
// report, the results chart (points, the curve and band of the fit shown,
// the report's curve beside an exact one) with the residuals, and the
// statistics page of the fit that ChooseShownFit picks with the degree
// comparison.
#pragma once

#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/polystate.h"
#include "shared/present/reportdocument.h"

// After a whole run: FitPolynomial, ReadResultTable, and SampleCurve of the
// report's curve into state.CurveX and state.CurveY; comparison is
// CompareDegrees of the run.
ReportDocument PolyReport(const PolyState& state, const DegreeComparison& comparison,
                          const ReportOrigin& origin, char decimalSeparator);
