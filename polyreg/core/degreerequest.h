// SPDX-License-Identifier: GPL-3.0-or-later
// The degree a regression run asks for, checked as every front end checks
// it before anything is written: the window's run, regfit poly and regfit
// predict poly.
#pragma once

#include <optional>
#include <string>

#include "polyreg/core/polystate.h"

// In this order: an empty text, a text that is no integer or lies outside
// 1 .. 5, then a degree that the points cannot determine (fewer points, or
// fewer distinct x, than coefficients). The refusal's message, or nothing
// with state.PolyDegree set to the degree. A text of blanks is no number
// and raises the conversion error, as the window's box does.
std::optional<std::string> CheckDegreeRequest(const std::string& text, PolyState& state);

// The line that says which degree a prediction used when it is not the one
// asked for: the report chose a lower one.
std::string DegreeUsedNote(int32_t asked, int32_t used);
