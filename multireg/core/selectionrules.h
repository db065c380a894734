// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the selection boxes, shared by the window and regfit: the
// output index, the number of inputs and the input indices must each name a
// parameter of the table, 1 .. ParamCount, and no two inputs the same one.
// The core routines do not check them: whoever fills the selection does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "multireg/core/multistate.h"

// value lies in 1 .. paramCount.
bool IsParamNumber(int value, int32_t paramCount);

// The message for a text that a box refuses as it is typed: one that is not
// an integer, or one outside 1 .. paramCount. A blank text and an accepted
// value give nothing.
std::optional<std::string> OutputIndexTextProblem(const std::string& text, int32_t paramCount);
std::optional<std::string> InputCountTextProblem(const std::string& text, int32_t paramCount);
std::optional<std::string> InputIndexTextProblem(const std::string& text, int32_t paramCount);

// The parameter that input editor k offers for a new table: the k-th one
// that is not the output (outputIndex 0: none chosen yet).
int32_t DefaultInputParameter(int32_t k, int32_t outputIndex);

// Two of the entries 1 .. inputCount name the same parameter: the refusal,
// its second line naming the first such pair as the statistics name inputs
// ("x2 (parametrul 3) si x4 (parametrul 3) sunt acelasi parametru."). None
// without duplicates.
std::optional<std::string> DuplicateInputsProblem(const InputIndexList& inputIndex,
                                                  int32_t inputCount);
