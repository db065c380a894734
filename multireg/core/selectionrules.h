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

// Two of the entries 1 .. inputCount name the same parameter.
bool HasDuplicateInputs(const InputIndexList& inputIndex, int32_t inputCount);
