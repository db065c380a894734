// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/degreerule.h"

#include <optional>

#include "polyreg/core/messages.h"
#include "shared/base/boxtext.h"
#include "shared/numbers/numberformats.h"

const char* DegreeTextProblem(const std::string& text) {
  if (IsBlankText(text)) return nullptr;
  const std::optional<int> degree = ParseInteger(text);
  if (!degree) return kDegreeNotIntegerMessage;
  if (*degree > kMaxDegree || *degree < kMinDegree) return kDegreeOutOfRangeMessage;
  return nullptr;
}
