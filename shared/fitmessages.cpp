#include "fitmessages.h"

std::string PrecisionText(const FitPrecision& precision) {
  const std::optional<int32_t> digits = precision.TrustedDigits();
  if (!digits) return {};
  const std::string count = std::to_string(*digits);
  if (!precision.DigitsLost()) {
    return "Coeficientii raportului concorda cu solutia QR in " + count + " cifre semnificative.";
  }
  return "Atentie: doar " + count +
         " cifre semnificative ale coeficientilor raportului sunt de incredere (ecuatiile "
         "normale pierd precizie pe aceste date; solutia QR difera). Centrati sau scalati "
         "datele (de exemplu x - media) si repetati regresia.";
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
