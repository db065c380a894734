// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/neardependency.h"

#include <charconv>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "shared/fit/exactleastsquares.h"
#include "shared/fit/leastsquares.h"
#include "shared/numbers/exactnumber.h"

namespace {

// The significant digits of a coefficient of the named combination.
constexpr int kFormulaDigits = 7;

inline constexpr const char* kRoundedAway =
    ": rotunjite la double pentru raport, intrarile devin exact dependente si ecuatiile lui "
    "normale nu au solutie unica. Statisticile exacte raman valabile.";

std::string Magnitude(const mpq_class& value) {
  char text[32];
  const double rounded = static_cast<double>(RoundToLongDouble(abs(value)));
  const auto end =
      std::to_chars(text, text + sizeof text, rounded, std::chars_format::general, kFormulaDigits);
  return std::string(text, end.ptr);
}

// "- 2 · x1", "+ x3", "+ 5": one term after the first, or the first one.
std::string Term(const mpq_class& factor, const std::string& input, bool first) {
  const std::string sign = factor < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
  if (input.empty()) return sign + Magnitude(factor);
  return sign + (abs(factor) == 1 ? "" : Magnitude(factor) + " · ") + input;
}

// The right-hand side of column = Σ factor · column j, the inputs by their
// short names (x1, x2, ...), the constant last.
std::string Combination(const ExactDependency& d) {
  std::string text;
  for (int32_t j = 1; j < d.Column; ++j) {
    if (d.Combination[j] == 0) continue;
    text += Term(d.Combination[j], "x" + std::to_string(j), text.empty());
  }
  if (text.empty()) return "constanta";
  if (d.Combination[0] != 0) text += Term(d.Combination[0], "", false);
  return text;
}

// Rounding met a zero pivot although the doubles have full rank: the inputs
// whose variance inflation, from the doubles themselves, is past the limit.
std::string CollinearInputs(const ExactLeastSquares& doubles,
                            const std::vector<std::string>& names) {
  std::string listed;
  for (int32_t j = 1; j < doubles.Columns(); ++j) {
    if (!IsCollinear(doubles.RoundedVarianceInflation(j))) continue;
    listed += (listed.empty() ? "" : ", ") + names[j - 1];
  }
  if (listed.empty()) {
    return "Ecuatiile normale ale raportului, in double, pierd toate cifrele pe aceste date. "
           "Statisticile exacte raman valabile.";
  }
  return "Intrarile " + listed +
         " sunt aproape colineare: ecuatiile normale ale raportului, in double, nu le pot "
         "separa. Statisticile exacte raman valabile.";
}

}  // namespace

std::string NearDependencyDetail(const MultiMatrix& workMatrix, int32_t inputCount,
                                 int32_t rowCount, const InputIndexList& inputColumns) {
  std::vector<mpq_class> x;
  for (int32_t j = 1; j <= rowCount; ++j) {
    x.emplace_back(1);
    for (int32_t i = 1; i <= inputCount; ++i) x.push_back(ExactValue(workMatrix(i, j)));
  }
  const ExactLeastSquares doubles(rowCount, inputCount + 1, x,
                                  std::vector<mpq_class>(rowCount, mpq_class(0)));
  std::vector<int32_t> parameters;
  for (int32_t i = 1; i <= inputCount; ++i) parameters.push_back(inputColumns[i]);
  const std::vector<std::string> names = InputNames(parameters);
  const std::optional<ExactDependency>& dependency = doubles.Dependency();
  if (!dependency || dependency->Column < 1) return CollinearInputs(doubles, names);
  return names[dependency->Column - 1] + " este aproape " + Combination(*dependency) + kRoundedAway;
}
