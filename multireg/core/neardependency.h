// SPDX-License-Identifier: GPL-3.0-or-later
// Why the report's normal equations, formed from the table's values as
// doubles, are singular for a selection that the file's own digits make
// estimable: rounded to doubles, one input became an exact combination of
// others (x2 = 2·x1 + 1e-15 in one row reads as exactly 2·x1), or rounding
// in the elimination met a zero pivot among nearly collinear inputs.
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// The line under the fit's arithmetic error, naming the inputs as the
// statistics do: "x2 (parametrul 3) este aproape 2 · x1; ...". For a
// selection that passed the validation, whose exact design has full rank.
std::string NearDependencyDetail(const MultiMatrix& workMatrix, int32_t inputCount,
                                 int32_t rowCount, const InputIndexList& inputColumns);
