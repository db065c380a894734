// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the two files that FitPolynomial writes.
#pragma once

#include <cstdint>
#include <string>

#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/polystate.h"

// After a run of degree m on the state's points (the files were removed
// before it): a completed run left a report of 11 + g lines and a table of
// one line per point, both saying what the state holds, and the table reads
// back; a failed run left at most complete, well-formed lines.
void CheckPolyFiles(const PolyState& s, int32_t m, bool fitted);

// After ReadPoints on a file of the text: the outcome, the point count and
// the points agree with the point-file rules on the reader model.
void CheckPointLoad(const std::string& text, bool loaded, const PolyState& s);
