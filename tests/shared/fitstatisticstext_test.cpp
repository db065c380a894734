// The statistics line's own form: no-break spaces inside an item, "-" for
// what the data leave undefined, the separator the window passes. The
// windows' tests check what the box then shows.
#include "fitstatisticstext.h"

#include <gtest/gtest.h>

namespace {

const std::string kNoBreak = "\u00A0";

std::string Joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text += part;
  return text;
}

TEST(FitStatisticsText, ItemsKeepTheirBlanksAndUndefinedValuesShowAsDash) {
  FitGoodness fit;
  fit.RSquared = 0.5L;
  fit.StandardError = 1.25L;
  fit.Coefficients.resize(2);
  fit.Coefficients[0].StandardError = 0.75L;
  const std::string n = kNoBreak;
  EXPECT_EQ(FitStatisticsText(fit, ','), Joined({"R²",
                                                 n,
                                                 "=",
                                                 n,
                                                 "0,5   R²",
                                                 n,
                                                 "ajustat",
                                                 n,
                                                 "=",
                                                 n,
                                                 "-   abaterea",
                                                 n,
                                                 "reziduala",
                                                 n,
                                                 "=",
                                                 n,
                                                 "1,25\nerori standard: a0",
                                                 n,
                                                 "0,75, a1",
                                                 n,
                                                 "-"}));
}

TEST(FitStatisticsText, NoCoefficientsLeaveTheSecondLineBare) {
  EXPECT_EQ(FitStatisticsText(FitGoodness{}, '.'),
            Joined({"R²", kNoBreak, "=", kNoBreak, "-   R²", kNoBreak, "ajustat", kNoBreak, "=",
                    kNoBreak, "-   abaterea", kNoBreak, "reziduala", kNoBreak, "=", kNoBreak,
                    "-\nerori standard:"}));
}

}  // namespace
