// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the multiple regression: a result value beside the two
// report files, which it leaves unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multireg/core/multistate.h"
#include "shared/fit/leastsquares.h"

using MultiFitStatistics = FitGoodness;

// The statistics of the fit that FitMultiple left in state.Coefficients, for
// the InputCount inputs of state.WorkMatrix, state.OutputColumn and the
// determinations 1 .. RowCount; the coefficients a0 .. ap in order.
// Throws nothing for any data the fit accepted. A model that cannot be
// estimated gets its reason, naming the inputs.
MultiFitStatistics ComputeMultiStatistics(const MultiState& state);
// The same in two steps: the exact statistics of the selection alone, which
// need nothing of the report and hold also where its arithmetic fails, and
// then how far the report's coefficients agree with them.
MultiFitStatistics ComputeExactMultiStatistics(const MultiState& state);
void CompareWithReport(MultiFitStatistics& fit, const MultiState& state);

// Why the selection that SelectColumns took into WorkMatrix and
// OutputColumn cannot be estimated, in one Romanian line: the output among
// the inputs, fewer determinations than coefficients, a constant or
// all-zero input, or an input that is exactly a combination of others
// (named). Nothing when it can be estimated. Keeps the exact elimination in
// state.Elimination.
std::optional<std::string> SelectionProblem(MultiState& state);

// More inputs than the table's parameters less the output.
std::optional<std::string> InputCountProblem(int32_t inputCount, int32_t paramCount);

// The table parameter of each selected input, inputs 1 .. InputCount.
std::vector<int32_t> InputParameters(const MultiState& state);

// The inputs as the statistics name them: "x1 (parametrul 3)", ..., or by
// the names of the table's columns where it has them: "Temperatura (x1,
// parametrul 3)".
std::vector<std::string> InputNames(const std::vector<int32_t>& parameters,
                                    const std::vector<std::string>& columnNames = {});
