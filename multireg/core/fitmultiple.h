// SPDX-License-Identifier: GPL-3.0-or-later
// The multiple regression fit y = a0 + a1 x1 + .. + ap xp by least squares,
// with its report file and its comparison table file.
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// The report and the comparison table of a computation, as the window
// writes them into the current folder (regfit into its output folder).
inline constexpr const char* kMultiReportFile = "regdat1.dat";
inline constexpr const char* kMultiTableFile = "regdat2.dat";

// Fits the inputCount inputs held in the rows of workMatrix to outputColumn
// over the determinations 1 .. rowCount. coefficients[1 .. p + 1] receive
// a0 .. ap (the entries above keep their values) and residualSum the sum of
// squared residuals. Then writes the report (its coefficient lines a0 .. ap)
// and, once the report is closed, the table file.
//
// A singular normal system raises the arithmetic error before either file is
// opened. Given the table columns of the inputs (InputIndex), an input that
// is zero in every determination, which makes the system singular, raises
// that error at once, naming it, and a singular system names the inputs
// that the doubles make dependent (for a selection that passed the
// validation, whose exact design has full rank). Errors are not caught; a file an
// error interrupts keeps the complete lines written before it.
void FitMultiple(int32_t inputCount, int32_t rowCount, MultiMatrix workMatrix,
                 MultiVector outputColumn, MultiVector& coefficients, double& residualSum,
                 const std::string& reportFileName, const std::string& tableFileName,
                 const InputIndexList* inputColumns = nullptr);
