// SPDX-License-Identifier: GPL-3.0-or-later
// The report file of a multiple regression fit: the standard deviation and
// the coefficients a0 .. a(inputCount).
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// Creates (or empties) the file and writes the whole report. The standard
// deviation sqrt(residualSum / (rowCount - 1)) is computed in extended
// precision before its line is begun, so when it fails the file holds the
// title line and the empty line only.
void WriteFitReport(const std::string& fileName, double residualSum, int32_t rowCount,
                    const MultiVector& coefficients, int32_t inputCount);
