// SPDX-License-Identifier: GPL-3.0-or-later
// NIST's certified values of the StRD linear least-squares sets, read from
// certified.json in the reference folder NIST_DIR at run time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"

// The numbers of one entry of a data set: a list such as "parameters" or a
// single value such as "sd_n_minus_1".
inline std::vector<long double> CertifiedValues(const std::string& name, const std::string& key) {
  std::ifstream in(std::string(NIST_DIR) + "/certified.json");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string json = buffer.str();
  const size_t entry = json.find("\"" + key + "\": ", json.find("\"" + name + "\": {"));
  size_t open = json.find('"', entry + key.size() + 2);
  const bool isList = json.find('[', entry) < open;
  const size_t listEnd = isList ? json.find(']', entry) : open + 1;
  std::vector<long double> values;
  for (; open < listEnd; open = json.find('"', open + 1)) {
    const size_t close = json.find('"', open + 1);
    values.push_back(std::strtold(json.substr(open + 1, close - open - 1).c_str(), nullptr));
    open = close;
  }
  return values;
}

// The reference folder lies beside the project, not in it: without it the
// tests that need it are skipped rather than failed.
#define SKIP_WITHOUT_NIST_DATA()                                           \
  if (!std::filesystem::exists(std::string(NIST_DIR) + "/certified.json")) \
  GTEST_SKIP() << "no reference data in " NIST_DIR

// The statistics of a fit with n observations and k predictors against the
// certified values of the set: R2 (and the adjusted R2 from it), the
// residual standard deviation, the parameters and their standard
// deviations, and the analysis of variance. The worst relative error must
// stay below the tolerance (the parameters' below their own, as their
// accuracy follows the conditioning of the data), and is recorded as the
// test's property.
inline void ExpectCertifiedStatistics(const FitGoodness& stats, const std::string& name,
                                      long double n, int k, long double tolerance,
                                      long double parameterTolerance) {
  auto relative = [](long double got, long double want) { return std::fabs((got - want) / want); };
  auto certified = [&name](const char* key) { return CertifiedValues(name, key).at(0); };
  const long double r2 = certified("r_squared");
  ASSERT_TRUE(stats.RSquared && stats.AdjustedRSquared && stats.StandardError);
  ASSERT_TRUE(stats.Regression.SumOfSquares && stats.Residual.SumOfSquares);
  ASSERT_TRUE(stats.Residual.MeanSquare && stats.FStatistic);
  long double worst = relative(*stats.RSquared, r2);
  worst = std::max(worst, relative(*stats.AdjustedRSquared, 1 - (1 - r2) * (n - 1) / (n - k - 1)));
  worst = std::max(worst, relative(*stats.StandardError, certified("residual_sd")));
  worst = std::max(worst, relative(*stats.Regression.SumOfSquares, certified("regression_ss")));
  worst = std::max(worst, relative(*stats.Residual.SumOfSquares, certified("residual_ss")));
  worst = std::max(worst, relative(*stats.Residual.MeanSquare, certified("residual_ms")));
  worst = std::max(worst, relative(*stats.FStatistic, certified("f_statistic")));
  EXPECT_EQ(stats.Regression.DegreesOfFreedom, k);
  EXPECT_EQ(stats.Residual.DegreesOfFreedom, n - k - 1);
  const std::vector<long double> b = CertifiedValues(name, "parameters");
  const std::vector<long double> sd = CertifiedValues(name, "parameter_sd");
  ASSERT_EQ(stats.Coefficients.size(), sd.size());
  for (size_t j = 0; j < sd.size(); ++j) {
    ASSERT_TRUE(stats.Coefficients[j].StandardError) << "se_a" << j;
    EXPECT_LT(relative(stats.Coefficients[j].Estimate, b[j]), parameterTolerance) << "a" << j;
    worst = std::max(worst, relative(*stats.Coefficients[j].StandardError, sd[j]));
  }
  EXPECT_LT(worst, tolerance);
  char reached[32];
  std::snprintf(reached, sizeof reached, "%.2Lg", worst);
  ::testing::Test::RecordProperty("worst_relative_error", reached);
}
