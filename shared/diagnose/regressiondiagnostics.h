// SPDX-License-Identifier: GPL-3.0-or-later
// How each observation bears on a least-squares fit, and three tests of its
// residuals, all from the exact solution ((X'X)^-1 and the residuals as
// exact rationals): each value is formed exactly as a square or a ratio
// and rounded once, its square root taken after. A value the data leave
// undefined is absent, with the reason said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/diagnose/shapirowilk.h"
#include "shared/fit/leastsquares.h"

// An outlier: the studentized residual's two-sided p-value, times n
// (Bonferroni), below this.
inline constexpr long double kOutlierLevel = 0.05L;
// High leverage: h above this times p / n.
inline constexpr int32_t kLeverageFactor = 2;
// Influential: Cook's distance above this over n; strongly above 1.
inline constexpr int32_t kInfluenceFactor = 4;
inline constexpr int32_t kStrongInfluence = 1;

struct ObservationDiagnostics {
  int32_t Row = 0;  // from 1, in the order of the file
  long double Observed = 0;
  long double Fitted = 0;
  long double Residual = 0;
  Statistic Leverage;              // h_ii
  Statistic StandardizedResidual;  // e / (s √(1 - h))
  Statistic StudentizedResidual;   // the same with s of the fit without it
  Statistic CooksDistance;         // r² h / (p (1 - h))
  Statistic Dffits;                // t √(h / (1 - h))
  Statistic OutlierPValue;         // Bonferroni-adjusted, at most 1
  bool Outlier = false;
  bool HighLeverage = false;
  bool Influential = false;
  bool StronglyInfluential = false;
  // Why some of its values are absent (h = 1, for one); empty otherwise.
  std::string Undefined;
};

struct BreuschPaganTest {
  Statistic ChiSquare;
  int32_t DegreesOfFreedom = 0;
  Statistic PValue;  // chi-square with DegreesOfFreedom
  std::string Undefined;
};

struct FitDiagnostics {
  int32_t Observations = 0;
  int32_t Parameters = 0;
  std::vector<ObservationDiagnostics> Rows;
  // The flags' limits: 2p/n and 4/n.
  long double LeverageLimit = 0;
  long double InfluenceLimit = 0;
  // Why the residual values of every row are absent (no residual degrees
  // of freedom, an exact fit); empty otherwise.
  std::string Undefined;
  // Σ (e_i - e_{i-1})² / Σ e_i², rows in the order of the file.
  Statistic DurbinWatson;
  std::string DurbinWatsonUndefined;
  // Koenker's studentized form: n R² of e² regressed on the same design.
  BreuschPaganTest BreuschPagan;
  ShapiroWilkTest ShapiroWilk;  // of the residuals
};

// Empty (no rows) for a fit without an exact solution.
FitDiagnostics ComputeDiagnostics(const FitGoodness& fit);
