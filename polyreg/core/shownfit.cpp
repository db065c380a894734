// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/shownfit.h"

#include "polyreg/core/messages.h"
#include "shared/numbers/exactreal.h"
#include "shared/present/fitmessages.h"

namespace {

std::string Degree(int32_t k) {
  return "gradul " + std::to_string(k);
}

std::string Cause(const ShownFit& shown, const DegreeComparison& comparison) {
  switch (shown.Cause) {
    case ShownFitCause::BetterDegree:
      return "";
    case ShownFitCause::ReportDigits:
      return ": " + PrecisionReason(shown.Statistics.Precision);
    case ShownFitCause::CurveDigits: {
      const PolyFitStatistics& asked = comparison.Fits.back();
      return ": tabelul rezultatelor si curba raportului folosesc coeficientii de " +
             Degree(asked.Degree) + ", iar " + PrecisionReason(asked.Precision);
    }
    case ShownFitCause::Report:
      break;
  }
  return {};
}

}  // namespace

ShownFit ChooseShownFit(const DegreeComparison& c) {
  const PolyFitStatistics& asked = c.Fits.back();
  if (c.BetterDegree == asked.Degree && asked.Degree > c.ReportedDegree) {
    return {ShownFitCause::BetterDegree, asked};
  }
  const PolyFitStatistics& reported = c.Reported();
  if (reported.Estimable() && reported.Precision.DigitsLost()) {
    return {ShownFitCause::ReportDigits, reported};
  }
  if (reported.Estimable() && asked.Degree > c.ReportedDegree && asked.Estimable() &&
      asked.Precision.DigitsLost()) {
    return {ShownFitCause::CurveDigits, reported};
  }
  return {ShownFitCause::Report, reported};
}

std::string ShownFitText(const ShownFit& shown, const DegreeComparison& comparison,
                         char decimalSeparator) {
  std::string text = DegreeNote(comparison, decimalSeparator);
  if (!shown.Exact()) return text;
  if (!text.empty()) text += " ";
  return text + kShownFitBeginning + Degree(shown.Statistics.Degree) + " (" + kExactCurveName +
         ")" + Cause(shown, comparison) + kShownFitEnding;
}

double ExactCurveValue(const FitGoodness& fit, double x) {
  const std::vector<mpq_class>& c = fit.Exact->Coefficients();
  const mpq_class exactX = ExactValue(x);
  mpq_class value = 0;
  for (auto it = c.rbegin(); it != c.rend(); ++it) value = value * exactX + *it;
  return static_cast<double>(RoundToLongDouble(value));
}

void ExactResiduals(const FitGoodness& fit, PointArray& residuals) {
  const std::vector<mpq_class>& r = fit.Exact->Residuals();
  for (size_t i = 0; i < r.size(); ++i)
    residuals[static_cast<int32_t>(i) + 1] = RoundToLongDouble(r[i]);
}
