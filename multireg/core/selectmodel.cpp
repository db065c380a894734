// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/selectmodel.h"

#include <cstdint>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/messages.h"
#include "multireg/core/selectcolumns.h"
#include "multireg/core/selectionrules.h"
#include "shared/base/boxtext.h"
#include "shared/numbers/numberformats.h"

namespace {

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    items.push_back(text.substr(start, comma - start));
  }
  items.push_back(text.substr(start));
  return items;
}

// The output index box and its confirmation.
std::optional<std::string> CheckOutputIndex(const std::string& text, MultiState& state) {
  if (IsBlankText(text)) return kOutputIndexMissingMessage;
  if (auto problem = OutputIndexTextProblem(text, state.ParamCount)) return problem;
  state.OutputIndex = TakeInteger(text);
  return std::nullopt;
}

// The number of inputs box and its confirmation; the count is the length of
// the list.
std::optional<std::string> CheckInputCount(const std::string& list, int32_t count,
                                           MultiState& state) {
  if (IsBlankText(list)) return kInputCountMissingMessage;
  if (!IsParamNumber(count, state.ParamCount)) {
    return NumberedMessage(kInputCountRangeBeginning, state.ParamCount);
  }
  // The window cuts the count down to what it can show; regfit only refuses.
  if (count > kMaxInputs) {
    return "regfit fits at most " + std::to_string(kMaxInputs) + " inputs; --inputs lists " +
           std::to_string(count) + ".";
  }
  if (auto problem = InputCountProblem(count, state.ParamCount)) return problem;
  state.InputCount = count;
  return std::nullopt;
}

// Input editor k's own checks and its value taken by the validation.
std::optional<std::string> CheckInputIndex(int32_t k, const std::string& text, MultiState& state) {
  if (IsBlankText(text)) return NumberedMessage(kInputIndexMissingBeginning, k);
  if (auto problem = InputIndexTextProblem(text, state.ParamCount)) return problem;
  state.InputIndex[k] = TakeInteger(text);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ValidateSelection(MultiState& state) {
  std::optional<std::string> duplicates =
      DuplicateInputsProblem(state.InputIndex, state.InputCount);
  SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                state.InputIndex, state.WorkMatrix, state.OutputColumn);
  if (duplicates) return duplicates;
  return SelectionProblem(state);
}

std::optional<std::string> SelectModel(const std::string& output, const std::string& inputs,
                                       MultiState& state) {
  if (auto problem = CheckOutputIndex(output, state)) return problem;
  const std::vector<std::string> items = SplitList(inputs);
  const int32_t count = static_cast<int32_t>(items.size());
  if (auto problem = CheckInputCount(inputs, count, state)) return problem;
  for (int32_t k = 1; k <= count; ++k) {
    if (auto problem = CheckInputIndex(k, items[k - 1], state)) return problem;
  }
  return ValidateSelection(state);
}
