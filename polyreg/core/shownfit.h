// SPDX-License-Identifier: GPL-3.0-or-later
// The one fit that the window shows. The report and its files stay as the
// program's own arithmetic makes them; where that arithmetic made the
// report's degree or coefficients an artefact, the chart, the residuals, the
// statistics and the predictions show the exact least-squares polynomial
// instead, and a line under the report says which and why.
#pragma once

#include <string>

#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/polystate.h"

enum class ShownFitCause {
  // The report agrees with the exact fit: shown as it stands.
  Report,
  // The asked degree describes the data clearly better than the report's.
  BetterDegree,
  // The report's coefficients lose digits against the exact ones.
  ReportDigits,
  // The report names a lower degree, and the coefficients of the asked
  // degree, which the result table and the report's curve use, lose digits.
  CurveDigits,
};

struct ShownFit {
  ShownFitCause Cause = ShownFitCause::Report;
  // The statistics of the fit shown: those of the report's degree, or of the
  // asked degree where that is clearly better. Their exact solution is the
  // fit the window draws unless the cause is Report.
  PolyFitStatistics Statistics;
  bool Exact() const { return Cause != ShownFitCause::Report; }
};

ShownFit ChooseShownFit(const DegreeComparison& comparison);

// The line under the report: the degree note, then which fit the window
// shows and why when that is not the report's; empty when neither applies.
std::string ShownFitText(const ShownFit& shown, const DegreeComparison& comparison,
                         char decimalSeparator);

// The exact polynomial of an estimable fit at x, rounded for the chart.
double ExactCurveValue(const FitGoodness& fit, double x);

// residuals[i] = y_i - ŷ_i of the exact fit, rounded once, for the fit's
// points i = 1 .. its observations, in the order of the points.
void ExactResiduals(const FitGoodness& fit, PointArray& residuals);
