// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/fitstatisticstext.h"

#include "shared/numbers/numberformats.h"
#include "shared/present/fitmessages.h"

namespace {

constexpr const char* kNoBreak = "\u00A0";

std::string Value(const std::optional<long double>& value, char decimalSeparator) {
  return value ? FormatGeneral(*value, decimalSeparator) : "-";
}

// "name = value", kept on one line.
std::string Item(const std::string& name, const std::optional<long double>& value,
                 char decimalSeparator) {
  std::string item;
  for (char c : name) item += c == ' ' ? std::string(kNoBreak) : std::string(1, c);
  return item + kNoBreak + "=" + kNoBreak + Value(value, decimalSeparator);
}

}  // namespace

std::string FitStatisticsText(const FitGoodness& fit, char decimalSeparator) {
  if (!fit.Estimable()) return fit.DegenerateReason;
  std::string text = Item("R²", fit.RSquared, decimalSeparator) + "   " +
                     Item("R² ajustat", fit.AdjustedRSquared, decimalSeparator) + "   " +
                     Item("s = √(SSR/(n-p))", fit.StandardError, decimalSeparator) + "\n" +
                     Item("F", fit.FStatistic, decimalSeparator) + " (" +
                     Item("p", fit.FPValue, decimalSeparator) + ")   ";
  if (const std::string warning = ShortPrecisionWarning(fit.Precision); !warning.empty()) {
    return text + warning;
  }
  return text + "Erorile standard, t, p si intervalele: pagina Statistica.";
}
