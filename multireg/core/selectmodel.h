// SPDX-License-Identifier: GPL-3.0-or-later
// The model choice of every front end: the window's "Validare intrari" on
// the selection its boxes confirmed, and regfit multi and regfit predict
// multi from the texts of --output and --inputs (a comma list), which go
// through the window's steps first.
#pragma once

#include <optional>
#include <string>

#include "multireg/core/multistate.h"

// The validation of a selection in the state (OutputIndex, InputCount and
// InputIndex 1 .. InputCount, each within 1 .. ParamCount): no parameter
// twice among the inputs, then the working matrix built (for a refused
// selection too), then the rules of a model that can be estimated. The
// first refusal's message, or none.
std::optional<std::string> ValidateSelection(MultiState& state);

// The window's selection steps in order (the output index, the number of
// inputs, each input index), then ValidateSelection. The first refusal's message, or
// none with state.WorkMatrix and state.OutputColumn built.
std::optional<std::string> SelectModel(const std::string& output, const std::string& inputs,
                                       MultiState& state);
