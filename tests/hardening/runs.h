// SPDX-License-Identifier: GPL-3.0-or-later
// One load and fit of each program, as the window handlers run them, on a
// state of the test's own; and the data files the hardening tests use.
#pragma once

#include <string>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/multistate.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/polystate.h"

// Points on no polynomial of degree 2, and a table fitted by inputs 1 and 3.
inline const std::string kGoodPoints = "0 1\r\n1 3.5\r\n2 4\r\n3 8\r\n4 9.5\r\n";
inline const std::string kGoodTable = "1 2 7\n2 3 5\n3 5 9\n4 4 4\n5 8 6\n";

// File selection: LoadPointFile into the state.
void LoadPoints(PolyState& s, const std::string& fileName);
// FitPolynomial of degree m on the state's points into the two files, then
// ReadResultTable of the table file.
void RunPolyFit(PolyState& s, int m);

// File selection: LoadTableFile into the state.
void LoadTable(MultiState& s, const std::string& fileName);
// Output 2, inputs 1 and 3 (or the first column alone when there is one):
// SelectColumns, then FitMultiple into the two files.
void RunMultiFit(MultiState& s);
