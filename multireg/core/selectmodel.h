// SPDX-License-Identifier: GPL-3.0-or-later
// The model regfit multi and regfit predict multi fit, chosen as the window
// chooses it, from the texts of --output and --inputs (a comma list).
#pragma once

#include <optional>
#include <string>

#include "multireg/core/multistate.h"

// The window's selection steps in order (the output index, the number of
// inputs, each input index, duplicates), then the working matrix and the
// rules of a model that can be estimated. The first refusal's message, or
// none with state.WorkMatrix and state.OutputColumn built.
std::optional<std::string> SelectModel(const std::string& output, const std::string& inputs,
                                       MultiState& state);
