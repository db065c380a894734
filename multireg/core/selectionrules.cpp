// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/selectionrules.h"

#include "multireg/core/fitstatistics.h"
#include "multireg/core/messages.h"
#include "shared/base/boxtext.h"
#include "shared/numbers/numberformats.h"

namespace {

// One rule for the three boxes; each has its own two messages.
std::optional<std::string> ParamNumberTextProblem(const std::string& text, int32_t paramCount,
                                                  const char* notIntegerBeginning,
                                                  const char* rangeBeginning) {
  if (IsBlankText(text)) return std::nullopt;
  const std::optional<int> value = ParseInteger(text);
  if (!value) return NumberedMessage(notIntegerBeginning, paramCount);
  if (!IsParamNumber(*value, paramCount)) return NumberedMessage(rangeBeginning, paramCount);
  return std::nullopt;
}

}  // namespace

bool IsParamNumber(int value, int32_t paramCount) {
  return value >= 1 && value <= paramCount;
}

std::optional<std::string> OutputIndexTextProblem(const std::string& text, int32_t paramCount) {
  return ParamNumberTextProblem(text, paramCount, kOutputIndexNotIntegerBeginning,
                                kOutputIndexRangeBeginning);
}

// The number of inputs has one message for both refusals.
std::optional<std::string> InputCountTextProblem(const std::string& text, int32_t paramCount) {
  return ParamNumberTextProblem(text, paramCount, kInputCountRangeBeginning,
                                kInputCountRangeBeginning);
}

std::optional<std::string> InputIndexTextProblem(const std::string& text, int32_t paramCount) {
  return ParamNumberTextProblem(text, paramCount, kInputIndexNotIntegerBeginning,
                                kInputIndexRangeBeginning);
}

int32_t DefaultInputParameter(int32_t k, int32_t outputIndex) {
  return outputIndex >= 1 && k >= outputIndex ? k + 1 : k;
}

std::optional<std::string> DuplicateInputsProblem(const InputIndexList& inputIndex,
                                                  int32_t inputCount) {
  std::vector<int32_t> parameters;
  for (int32_t i = 1; i <= inputCount; ++i) parameters.push_back(inputIndex[i]);
  const std::vector<std::string> names = InputNames(parameters);
  for (int32_t i = 1; i <= inputCount; ++i) {
    for (int32_t j = i + 1; j <= inputCount; ++j) {
      if (inputIndex[i] != inputIndex[j]) continue;
      return std::string(kDuplicateInputsMessage) + "\n" + names[i - 1] + " si " + names[j - 1] +
             " sunt acelasi parametru.";
    }
  }
  return std::nullopt;
}
