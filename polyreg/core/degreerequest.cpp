// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/degreerequest.h"

#include "polyreg/core/degreerule.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/messages.h"
#include "shared/numbers/numberformats.h"

std::optional<std::string> CheckDegreeRequest(const std::string& text, PolyState& state) {
  if (text.empty()) return kDegreeMissingMessage;
  if (const char* problem = DegreeTextProblem(text)) return problem;
  const int32_t degree =
      TakeInteger(text, "Gradul polinomului: '" + text + "' nu este un numar intreg intre 1 si 5.");
  if (auto problem = DegreeProblem(state, degree)) return problem;
  state.PolyDegree = degree;
  return std::nullopt;
}

std::string DegreeUsedNote(int32_t asked, int32_t used) {
  return "Predictiile folosesc gradul " + std::to_string(used) +
         ", pe care l-a ales raportul, nu gradul " + std::to_string(asked) + " cerut.";
}
