// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/fitmessages.h"

namespace {

std::string ColumnNames(const std::vector<int32_t>& columns) {
  std::string names;
  for (int32_t j : columns) names += (names.empty() ? "x" : ", x") + std::to_string(j);
  return names;
}

std::string Advice(const FitPrecision& precision) {
  switch (precision.Cause) {
    case PrecisionCause::PolynomialPowers:
      return " Centrati si scalati x (de exemplu (x - media) / abaterea) si repetati regresia.";
    case PrecisionCause::Offset:
      return " Intrarile " + ColumnNames(precision.CauseColumns) +
             " sunt departe de zero fata de imprastierea lor: centrati-le (x - media) si "
             "repetati regresia.";
    case PrecisionCause::Collinear:
      return " Intrarile " + ColumnNames(precision.CauseColumns) +
             " sunt aproape colineare: centrarea nu ajuta; renuntati la una dintre ele.";
    case PrecisionCause::Scale:
      return " Aduceti intrarile la acelasi ordin de marime (de exemplu (x - media) / abaterea) si "
             "repetati regresia.";
    case PrecisionCause::None:
      break;
  }
  return {};
}

}  // namespace

std::string PrecisionText(const FitPrecision& precision) {
  const std::optional<int32_t> digits = precision.TrustedDigits();
  if (!digits) return {};
  const std::string count = std::to_string(*digits);
  if (!precision.DigitsLost()) {
    return "Coeficientii raportului au cel putin " + count +
           " cifre corecte fata de solutia exacta.";
  }
  std::string text;
  if (*digits >= kCorrectDigitsWanted) {
    text =
        "Atentie: suma patratelor a coeficientilor raportului depaseste minimul exact, desi "
        "fiecare coeficient are cel putin " +
        count + " cifre corecte";
  } else {
    text = "Atentie: coeficientul a" + std::to_string(*precision.WorstCoefficient()) +
           " al raportului are doar " + count + " cifre corecte";
    if (precision.ResidualSquaresExceeded) {
      text += ", iar suma patratelor raportului depaseste minimul exact";
    }
  }
  return text +
         " (ecuatiile normale ale raportului pierd precizie pe aceste date); corecta este "
         "solutia exacta din tabelul coeficientilor." +
         Advice(precision);
}

std::string PrecisionReason(const FitPrecision& precision) {
  if (!precision.DigitsLost()) return {};
  if (*precision.TrustedDigits() >= kCorrectDigitsWanted) {
    return "suma patratelor a coeficientilor raportului depaseste minimul exact";
  }
  return "coeficientul a" + std::to_string(*precision.WorstCoefficient()) +
         " al raportului are doar " + std::to_string(*precision.TrustedDigits()) + " cifre corecte";
}

std::string ShortPrecisionWarning(const FitPrecision& precision) {
  if (!precision.DigitsLost()) return {};
  return "Atentie: " + PrecisionReason(precision) + " (pagina Statistica).";
}

std::string CollinearityText(const std::vector<Statistic>& factors,
                             const std::vector<std::string>& inputNames) {
  std::string names;
  for (size_t j = 0; j < factors.size() && j < inputNames.size(); ++j) {
    if (!IsCollinear(factors[j])) continue;
    names += (names.empty() ? "" : ", ") + inputNames[j];
  }
  if (names.empty()) return {};
  return "Intrari aproape colineare (VIF > " +
         std::to_string(static_cast<int>(kVarianceInflationLimit)) + "): " + names + ".";
}
