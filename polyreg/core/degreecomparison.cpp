// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/degreecomparison.h"

#include <limits>

#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/messages.h"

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

}  // namespace

DegreeComparison CompareDegrees(const PolyState& state, int32_t m) {
  DegreeComparison c;
  for (int32_t k = 1; k <= m; ++k) c.Fits.push_back(ComputeDegreeStatistics(state, k));
  c.ReportedDegree = ChooseDegree(state.ResidualSum, m);
  int32_t preferred = 0;
  for (int32_t best : {BestDegree(c.Fits, AdjustedRSquaredScore), BestDegree(c.Fits, BicScore)}) {
    if (best != 0 && (preferred == 0 || best < preferred)) preferred = best;
  }
  if (preferred != 0 && preferred < c.ReportedDegree) c.SimplerDegree = preferred;
  return c;
}

std::string SimplerDegreeHint(int32_t degree) {
  return kSimplerDegreeBeginning + std::to_string(degree) + kSimplerDegreeEnding;
}
