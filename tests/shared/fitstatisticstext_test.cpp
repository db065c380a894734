// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics line's own form: no-break spaces inside an item, "-" for
// what the data leave undefined, the separator the window passes, and the
// warning when the report's coefficients lose digits. The windows' tests
// check what the box then shows.
#include "shared/present/fitstatisticstext.h"

#include <gtest/gtest.h>

#include "shared/present/fitmessages.h"

namespace {

// The text with each no-break space written as "_".
std::string Marked(std::string text) {
  const std::string noBreak = "\u00A0";
  for (size_t at; (at = text.find(noBreak)) != std::string::npos;) text.replace(at, 2, "_");
  return text;
}

TEST(FitStatisticsText, ItemsKeepTheirBlanksAndUndefinedValuesShowAsDash) {
  FitGoodness fit;
  fit.RSquared = 0.5L;
  fit.StandardError = 1.25L;
  fit.FStatistic = 3;
  EXPECT_EQ(Marked(FitStatisticsText(fit, ',')),
            "R²_=_0,5   R²_ajustat_=_-   s_=_√(SSR/(n-p))_=_1,25\n"
            "F_=_3 (p_=_-)   Erorile standard, t, p si intervalele: pagina Statistica.");
}

TEST(FitStatisticsText, LostDigitsAreNamed) {
  FitGoodness fit;
  fit.Precision.ReportCoefficients = {1, 2};
  fit.Precision.ExactCoefficients = {1, 2.00001L};
  fit.Precision.CorrectDigits = {8, 5};
  const std::string text = FitStatisticsText(fit, '.');
  EXPECT_TRUE(
      text.ends_with("Atentie: coeficientul a1 al raportului are doar 5 cifre corecte (pagina "
                     "Statistica)."))
      << text;
  fit.Precision.CorrectDigits = {8, 7};
  EXPECT_EQ(FitStatisticsText(fit, '.').find("Atentie"), std::string::npos);
  // Raised by the sum of squares alone, the warning says so, not that 7
  // digits are few.
  fit.Precision.ResidualSquaresExceeded = true;
  EXPECT_TRUE(FitStatisticsText(fit, '.').ends_with(
      "Atentie: suma patratelor a coeficientilor raportului depaseste minimul exact (pagina "
      "Statistica)."));
  EXPECT_EQ(
      PrecisionText(fit.Precision)
          .rfind("Atentie: suma patratelor a coeficientilor raportului depaseste minimul exact, "
                 "desi fiecare coeficient are cel putin 7 cifre corecte",
                 0),
      0u)
      << PrecisionText(fit.Precision);
}

}  // namespace
