#include "json.h"

#include <cmath>
#include <iostream>

#include "fitmessages.h"
#include "jsonreply.h"
#include "multireg/core/fitstatistics.h"

namespace {

Json Number(const Statistic& value) {
  return JsonNumber(value);
}

Json Text(const std::string& text) {
  if (text.empty()) return nullptr;
  return text;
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
                    {"ci_upper", Number(c.UpperBound)}});
  }
  return rows;
}

Json PrecisionJson(const FitPrecision& precision) {
  Json report = Json::array();
  for (long double v : precision.ReportCoefficients) report.push_back(Number(v));
  Json stable = Json::array();
  for (long double v : precision.StableCoefficients) stable.push_back(Number(v));
  const std::optional<int32_t> trusted = precision.TrustedDigits();
  return {{"report_coefficients", report},
          {"stable_coefficients", precision.StableCoefficients.empty() ? Json(nullptr) : stable},
          {"agreeing_digits", Number(precision.AgreeingDigits)},
          {"trusted_digits", trusted ? Json(*trusted) : Json(nullptr)},
          {"digits_wanted", kTrustedDigitsWanted},
          {"warning", precision.DigitsLost()},
          {"message", Text(PrecisionText(precision))}};
}

}  // namespace

Json JsonNumber(const Statistic& value) {
  if (!value || !std::isfinite(static_cast<double>(*value))) return nullptr;
  return static_cast<double>(*value);
}

Json StatisticsJson(const FitGoodness& fit) {
  return {{"observations", fit.Observations},
          {"parameters", fit.Parameters},
          {"residual_df", fit.ResidualDegreesOfFreedom()},
          {"exact_fit", fit.ExactFit},
          {"r_squared", Number(fit.RSquared)},
          {"adjusted_r_squared", Number(fit.AdjustedRSquared)},
          {"residual_standard_error", Number(fit.StandardError)},
          {"confidence_level", Number(kConfidenceLevel)},
          {"t_quantile", Number(fit.TQuantile)},
          {"coefficients", CoefficientsJson(fit)},
          {"anova",
           {{"regression", Source(fit.Regression)},
            {"residual", Source(fit.Residual)},
            {"total", Source(fit.Total)},
            {"f", Number(fit.FStatistic)},
            {"p_value", Number(fit.FPValue)}}},
          {"aic", Number(fit.Aic)},
          {"bic", Number(fit.Bic)},
          {"precision", PrecisionJson(fit.Precision)}};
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

Json InputsJson(const FitGoodness& fit, const std::vector<int32_t>& parameters) {
  Json rows = Json::array();
  for (size_t j = 0; j < parameters.size() && j < fit.VarianceInflation.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    rows.push_back({{"name", "x" + std::to_string(j + 1)},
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
  // from ending the run after its reports are written.
  std::cout << document.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
}
