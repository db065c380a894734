// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the two files that FitMultiple writes.
#pragma once

#include <string>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/multistate.h"

// After a fit of the state's selection (the files were removed before it):
// a completed fit left a report of 8 + p lines and a table of heading, one
// line per determination, a short rule after every 22 and a closing rule,
// both saying what the state holds; a failed one left at most complete,
// well-formed lines.
void CheckMultiFiles(const MultiState& s, bool fitted);

// After ReadTable on a file of the text: the outcome, the counts and the
// cells agree with the table-file rules on the reader model. Returns false
// when the model cannot tell the outcome exactly (a number at the edge of
// the range, or a cell both out of bounds and invalid).
bool CheckTableLoad(const std::string& text, bool loaded, const MultiState& s);
