// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/degreecomparison.h"

#include <cstdio>
#include <limits>

#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/messages.h"
#include "shared/fit/distributions.h"
#include "shared/numbers/exactreal.h"

namespace {

// The degree with the best score, the lowest among equals; 0 when no degree
// has one. score returns false for a degree without a score.
template <class Score>
int32_t BestDegree(const std::vector<PolyFitStatistics>& fits, Score score) {
  int32_t best = 0;
  long double bestScore = 0;
  for (const PolyFitStatistics& fit : fits) {
    long double s;
    if (!score(fit, s)) continue;
    if (best == 0 || s > bestScore) {
      best = fit.Degree;
      bestScore = s;
    }
  }
  return best;
}

bool AdjustedRSquaredScore(const PolyFitStatistics& fit, long double& score) {
  if (!fit.AdjustedRSquared) return false;
  score = *fit.AdjustedRSquared;
  return true;
}

// Lower BIC is better; an exact fit has none, and beats every other.
bool BicScore(const PolyFitStatistics& fit, long double& score) {
  if (fit.ExactFit) {
    score = std::numeric_limits<long double>::infinity();
    return true;
  }
  if (!fit.Bic) return false;
  score = -*fit.Bic;
  return true;
}

// The p-value of the F-test of the coefficients that higher adds to lower,
// from the exact sums of squares; absent without degrees of freedom left.
Statistic NestedFTestP(const PolyFitStatistics& lower, const PolyFitStatistics& higher) {
  const int32_t added = higher.Parameters - lower.Parameters;
  const int32_t df = higher.ResidualDegreesOfFreedom();
  if (!lower.Exact || !higher.Exact || added <= 0 || df <= 0) return std::nullopt;
  const mpq_class& left = higher.Exact->ResidualSquares();
  const mpq_class drop = lower.Exact->ResidualSquares() - left;
  if (left == 0) return drop > 0 ? Statistic(0) : std::nullopt;
  const long double f = RoundToLongDouble((drop / added) / (left / df));
  return UpperFProbability(f, added, df);
}

// The degree among candidates clearly better than the reported one with the
// best BIC; 0 when none is.
int32_t BestClearlyBetter(const DegreeComparison& c, int32_t from, int32_t to) {
  std::vector<PolyFitStatistics> better;
  for (int32_t k = from; k <= to; ++k) {
    if (ClearlyBetter(c.Fits[k - 1], c.Reported())) better.push_back(c.Fits[k - 1]);
  }
  return BestDegree(better, BicScore);
}

int32_t FindBetterDegree(const DegreeComparison& c) {
  const int32_t m = static_cast<int32_t>(c.Fits.size());
  const int32_t g = c.ReportedDegree;
  if (m > g && ClearlyBetter(c.Fits[m - 1], c.Reported())) return m;
  if (const int32_t higher = BestClearlyBetter(c, g + 1, m - 1)) return higher;
  return BestClearlyBetter(c, 1, g - 1);
}

// Six significant digits: enough to tell two sums of squares apart.
std::string ShortNumber(const Statistic& value, char decimalSeparator) {
  if (!value) return "-";
  char text[48];
  std::snprintf(text, sizeof text, "%.6Lg", *value);
  std::string s = text;
  for (char& c : s) {
    if (c == '.') c = decimalSeparator;
  }
  return s;
}

}  // namespace

bool ClearlyBetter(const PolyFitStatistics& better, const PolyFitStatistics& worse) {
  if (!better.Estimable() || !worse.Estimable() || better.Degree == worse.Degree) return false;
  if (better.ExactFit || worse.ExactFit) {
    return better.Degree > worse.Degree && better.ExactFit && !worse.ExactFit &&
           better.ResidualDegreesOfFreedom() > 0;
  }
  if (better.Bic && worse.Bic && *better.Bic <= *worse.Bic - kClearBicMargin) return true;
  if (better.Degree < worse.Degree) return false;
  const Statistic p = NestedFTestP(worse, better);
  return p && *p < kClearFTestLevel;
}

DegreeComparison CompareDegrees(const PolyState& state, int32_t m) {
  DegreeComparison c;
  for (int32_t k = 1; k <= m; ++k) c.Fits.push_back(ComputeDegreeStatistics(state, k));
  c.ReportedDegree = ChooseDegree(state.ResidualSum, m);
  int32_t preferred = 0;
  for (int32_t best : {BestDegree(c.Fits, AdjustedRSquaredScore), BestDegree(c.Fits, BicScore)}) {
    if (best != 0 && (preferred == 0 || best < preferred)) preferred = best;
  }
  if (preferred != 0 && preferred < c.ReportedDegree) c.SimplerDegree = preferred;
  c.BetterDegree = FindBetterDegree(c);
  return c;
}

std::string SimplerDegreeHint(int32_t degree) {
  return kSimplerDegreeBeginning + std::to_string(degree) + kSimplerDegreeEnding;
}

std::string DegreeNote(const DegreeComparison& c, char decimalSeparator) {
  if (c.BetterDegree == 0) return {};
  const PolyFitStatistics& better = c.Fits.at(c.BetterDegree - 1);
  const PolyFitStatistics& reported = c.Reported();
  const std::string chosen = "); raportul a ales gradul " + std::to_string(c.ReportedDegree);
  std::string text = "Gradul " + std::to_string(c.BetterDegree) + kDegreeNoteClearlyBetter;
  if (c.BetterDegree > c.ReportedDegree) {
    return text + "SSR " + ShortNumber(better.Residual.SumOfSquares, decimalSeparator) +
           " fata de " + ShortNumber(reported.Residual.SumOfSquares, decimalSeparator) + chosen +
           kDegreeNotePrecisionLost;
  }
  return text + "BIC " + ShortNumber(better.Bic, decimalSeparator) + " fata de " +
         ShortNumber(reported.Bic, decimalSeparator) + chosen + kDegreeNoteSmallestSum;
}
