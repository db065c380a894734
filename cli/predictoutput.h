// SPDX-License-Identifier: GPL-3.0-or-later
// What regfit predict prints: "name value" lines about the intervals, then
// one table (a name line, a header line, one line per row, an empty line)
// with the names of --stats (ci_lower, ci_upper, ...); or, with --json, one
// document with the same names. A value left undefined is n/a, or null.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/json.h"
#include "polyreg/core/calibration.h"
#include "shared/fit/leastsquares.h"
#include "shared/predict/prediction.h"

// The inputs of a forward prediction by name (x, or x1, x2, ...) with their
// spans in the data.
struct PredictedInputs {
  std::vector<std::string> Names;
  std::vector<InputRange> Ranges;
};

// The degree asked for and the one the predictions use, with a note when
// the report chose another.
void PrintDegreeUsed(int32_t asked, int32_t used);
Json DegreeUsedJson(int32_t asked, int32_t used);

// From 2 s on, a line on standard error every 2 s with the rows done, so
// that a long list does not look like a hang.
RowProgress ProgressLines();

void PrintForward(const FitGoodness& fit, const PredictedInputs& inputs,
                  const std::vector<ForwardRow>& rows);
void PrintInverse(const FitGoodness& fit, InputRange range,
                  const std::vector<InverseReading>& readings);

// The members of the document that both directions share.
Json IntervalsJson(const FitGoodness& fit);
Json ForwardJson(const PredictedInputs& inputs, const std::vector<ForwardRow>& rows);
Json InverseJson(InputRange range, const std::vector<InverseReading>& readings);
