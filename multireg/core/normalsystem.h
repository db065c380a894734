// SPDX-License-Identifier: GPL-3.0-or-later
// The normal equations of the multiple regression fit.
#pragma once

#include <cstdint>

#include "multireg/core/multistate.h"

// Forms the sums over determinations 1 .. rowCount, each in extended
// precision and rounded to double whenever it is stored, in the order sx_i,
// the cross products pair by pair (1,1), (1,2) .. (p,p), sy, sxy_i; then
// fills the system of order p + 1 whose first row and column carry the
// constant term. Only rows and columns 1 .. p + 1 of A and entries
// 1 .. p + 1 of b are written.
void BuildNormalSystem(const MultiMatrix& x, const MultiVector& y, int32_t inputCount,
                       int32_t rowCount, MultiMatrix& A, MultiVector& b);
