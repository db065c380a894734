// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics of a fit as the windows' diagnostics pages show them: the
// three tests and the meaning of the marks in short lines, and the table of
// the observations with a mark column, so that a flagged row stands out by
// its text and not by colour alone. Numbers are in the general format with
// the given decimal separator; a value the data leave undefined shows as
// "-", and a line says why.
#pragma once

#include <string>
#include <vector>

#include "shared/diagnose/regressiondiagnostics.h"
#include "shared/present/texttable.h"

// The marks of a row: "A" an outlier, "L" high leverage, "I" influential,
// "I!" strongly influential; empty for none.
std::string ObservationMarks(const ObservationDiagnostics& row);

std::vector<std::string> DiagnosticLines(const FitDiagnostics& d, char decimalSeparator);

// One row per observation: number, marks, observed and fitted values,
// residual, leverage, standardized and studentized residual, Cook's
// distance, DFFITS and the Bonferroni p.
TextTable ObservationTable(const FitDiagnostics& d, char decimalSeparator);
