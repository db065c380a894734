// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.h"

#include <cfloat>
#include <cmath>
#include <iostream>

#include "cli/jsonreply.h"
#include "cli/plaintext.h"
#include "multireg/core/fitstatistics.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticcatalogue.h"

namespace {

// The mark of a number literal kept in a string, as it is and as the
// document's text escapes it. A control character, which no text of the
// document's own contains; a user's string (a file name) that begins with
// one is kept unless the rest is a number.
constexpr const char* kNumberLiteralMark = "\x01";
constexpr const char* kEscapedNumberLiteralMark = "\\u0001";

Json Number(const Statistic& value) {
  return JsonNumber(value);
}

Json Text(const std::string& text) {
  if (text.empty()) return nullptr;
  return text;
}

Json ValueJson(const StatisticRow& row, const StatisticValue& value) {
  switch (row.Format) {
    case StatisticFormat::Real:
      return Number(value.Number);
    case StatisticFormat::Count:
      return value.Whole() ? Json(*value.Whole()) : Json(nullptr);
    case StatisticFormat::YesNo:
      return value.Yes();
    case StatisticFormat::Text:
      break;
  }
  return Text(value.Text);
}

void AddRows(Json& object, const FitGoodness& fit, std::span<const std::string_view> keys) {
  for (const std::string_view key : keys) {
    const StatisticRow& row = FindStatistic(key);
    object[std::string(row.JsonName)] = ValueJson(row, row.Get(fit));
  }
}

Json Source(const VarianceSource& source) {
  return {{"sum_of_squares", Number(source.SumOfSquares)},
          {"df", source.DegreesOfFreedom},
          {"mean_square", Number(source.MeanSquare)}};
}

Json CoefficientsJson(const FitGoodness& fit) {
  Json rows = Json::array();
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    const CoefficientStatistics& c = fit.Coefficients[j];
    rows.push_back({{"name", "a" + std::to_string(j)},
                    {"estimate", Number(c.Estimate)},
                    {"std_error", Number(c.StandardError)},
                    {"t", Number(c.TValue)},
                    {"p_value", Number(c.PValue)},
                    {"ci_lower", Number(c.LowerBound)},
                    {"ci_upper", Number(c.UpperBound)},
                    {"report_correct_digits", j < fit.Precision.CorrectDigits.size()
                                                  ? Json(fit.Precision.CorrectDigits[j])
                                                  : Json(nullptr)}});
  }
  return rows;
}

Json PrecisionJson(const FitPrecision& precision) {
  Json report = Json::array();
  for (long double v : precision.ReportCoefficients) report.push_back(Number(v));
  if (precision.ExactCoefficients.empty()) {
    return {{"report_coefficients", report}, {"exact_coefficients", nullptr}, {"warning", false}};
  }
  Json exact = Json::array();
  for (long double v : precision.ExactCoefficients) exact.push_back(Number(v));
  const std::optional<int32_t> worst = precision.WorstCoefficient();
  return {{"report_coefficients", report},
          {"exact_coefficients", exact},
          {"correct_digits", precision.CorrectDigits},
          {"printed_digits", precision.PrintedDigits},
          {"trusted_digits", precision.TrustedDigits().value_or(0)},
          {"worst_coefficient", "a" + std::to_string(worst.value_or(0))},
          {"digits_wanted", kCorrectDigitsWanted},
          {"report_sum_of_squares", Number(precision.ReportResidualSquares)},
          {"sum_of_squares_exceeded", precision.ResidualSquaresExceeded},
          {"warning", precision.DigitsLost()},
          {"message", Text(PrecisionText(precision))}};
}

}  // namespace

Json JsonNumber(const Statistic& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  const long double magnitude = std::fabs(*value);
  if (magnitude == 0 || (magnitude >= DBL_MIN && magnitude <= DBL_MAX)) {
    return static_cast<double>(*value);
  }
  return kNumberLiteralMark + NumberText(*value);
}

Json StatisticsJson(const FitGoodness& fit) {
  const StatisticOrders& orders = Orders();
  Json statistics = Json::object();
  if (!fit.Estimable()) {
    AddRows(statistics, fit, orders.JsonUnestimable);
    return statistics;
  }
  AddRows(statistics, fit, orders.JsonHead);
  statistics["coefficients"] = CoefficientsJson(fit);
  Json anova = {{"regression", Source(fit.Regression)},
                {"residual", Source(fit.Residual)},
                {"total", Source(fit.Total)}};
  AddRows(anova, fit, orders.JsonAnova);
  statistics["anova"] = anova;
  AddRows(statistics, fit, orders.JsonTail);
  statistics["precision"] = PrecisionJson(fit.Precision);
  return statistics;
}

Json DegreesJson(const DegreeComparison& comparison) {
  Json rows = Json::array();
  for (const PolyFitStatistics& fit : comparison.Fits) {
    rows.push_back({{"degree", fit.Degree},
                    {"sum_of_squares", Number(fit.Residual.SumOfSquares)},
                    {"residual_standard_error", Number(fit.StandardError)},
                    {"r_squared", Number(fit.RSquared)},
                    {"adjusted_r_squared", Number(fit.AdjustedRSquared)},
                    {"aic", Number(fit.Aic)},
                    {"bic", Number(fit.Bic)},
                    {"reported", fit.Degree == comparison.ReportedDegree}});
  }
  return rows;
}

Json InputsJson(const FitGoodness& fit, const std::vector<int32_t>& parameters,
                const std::vector<std::string>& columnNames) {
  Json rows = Json::array();
  for (size_t j = 0; j < parameters.size() && j < fit.VarianceInflation.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    const auto column = static_cast<size_t>(parameters[j] - 1);
    rows.push_back(
        {{"name", column < columnNames.size() ? columnNames[column] : "x" + std::to_string(j + 1)},
         {"parameter", parameters[j]},
         {"vif", Number(factor)},
         {"collinear", IsCollinear(factor)}});
  }
  return rows;
}

int PrintRefusal(bool json, const std::string& message) {
  if (json) {
    PrintJson({{"refused", JsonFileName(message)}});
  } else {
    std::cout << message << "\n";
  }
  return 1;
}

void PrintJson(const Json& document) {
  // Every string is UTF-8 by then; the replacement only keeps a stray byte
  // from ending the run after its reports are written. A number beyond the
  // range of a double travels as a marked string; its quotes and mark come
  // off here, leaving the number literal.
  const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string quotedMark = "\"" + std::string(kEscapedNumberLiteralMark);
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(quotedMark, from)) != std::string::npos;) {
    const size_t start = at + quotedMark.size();
    const size_t end = text.find('"', start);
    const std::string literal = text.substr(start, end - start);
    if (literal.empty() || literal.find_first_not_of("0123456789+-.e") != std::string::npos) {
      out += text.substr(from, start - from);  // a string of the user's, kept
      from = start;
      continue;
    }
    out += text.substr(from, at - from) + literal;
    from = end + 1;
  }
  std::cout << out << text.substr(from) << "\n";
}
