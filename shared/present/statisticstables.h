// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a fit as the windows' statistics pages show them: short
// lines about the model, and tables of text cells. Numbers are in the
// general format with the given decimal separator; a value the data leave
// undefined shows as "-".
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/present/texttable.h"

// A statistic as a cell: "-" when absent.
std::string StatisticCell(const Statistic& value, char decimalSeparator);

// One row per coefficient a0, a1, ...: estimate, standard error, t, p and
// the bounds of the confidence interval. No rows for a model that cannot be
// estimated.
TextTable CoefficientTable(const FitGoodness& fit, char decimalSeparator);

// Regression, residual and total: sum of squares, degrees of freedom, mean
// square, and F with its p-value on the regression row. No rows for a model
// that cannot be estimated.
TextTable VarianceTable(const FitGoodness& fit, char decimalSeparator);

// One row per input, named as given: its variance inflation factor and
// whether it exceeds the limit of near collinearity.
TextTable VarianceInflationTable(const FitGoodness& fit, const std::vector<std::string>& inputNames,
                                 char decimalSeparator);

// The size of the problem, the goodness of fit with what each measure
// divides by, the overall F-test, the correct digits of each report
// coefficient, and the precision check with its warning;
// for a model that cannot be estimated its size and the reason. The
// observations are named as the program calls them: "puncte" in polyreg,
// "determinari" in multireg.
std::vector<std::string> ModelLines(const FitGoodness& fit, char decimalSeparator,
                                    const char* observations = "puncte");
