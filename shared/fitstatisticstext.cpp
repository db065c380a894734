#include "fitstatisticstext.h"

#include "numberformats.h"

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
  std::string text = Item("R²", fit.RSquared, decimalSeparator) + "   " +
                     Item("R² ajustat", fit.AdjustedRSquared, decimalSeparator) + "   " +
                     Item("abaterea reziduala", fit.StandardError, decimalSeparator) +
                     "\nerori standard:";
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    text += (j == 0 ? " a" : ", a") + std::to_string(j) + kNoBreak +
            Value(fit.Coefficients[j].StandardError, decimalSeparator);
  }
  return text;
}
