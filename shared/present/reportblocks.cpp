// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/reportblocks.h"

#include "shared/present/fitmessages.h"
#include "shared/present/statisticstables.h"

// Appends ready-made lines and a coefficient table to a report document.
void AddReportCoefficients(ReportDocument& document, const std::string& deviation,
                           const std::vector<std::string>& coefficients) {
  document.AddParagraph("Abaterea standard = " + deviation);
  ReportTable table{"Coeficientii polinomului de regresie",
                    {"Coeficient", "Valoare"},
                    {ReportAlign::Left, ReportAlign::Right},
                    {}};
  for (size_t j = 0; j < coefficients.size(); ++j) {
    table.Rows.push_back({"a" + std::to_string(j), coefficients[j]});
  }
  document.AddTable(table);
}

void AddModelLines(ReportDocument& document, const FitGoodness& fit, char decimalSeparator,
                   const char* observations) {
  // Left empty when no digits are lost, so whatever PrecisionText says then goes in as an ordinary
  // paragraph.
  const std::string precision = fit.Precision.DigitsLost() ? PrecisionText(fit.Precision) : "";
  for (const std::string& line : ModelLines(fit, decimalSeparator, observations)) {
    // ModelLines returns bare strings that don't say which are warnings, so they are recognised by
    // comparing whole lines. A prefix or suffix added there to either sentence would turn its
    // warning into a paragraph.
    const bool warning = (!precision.empty() && line == precision) ||
                         (!fit.Estimable() && line == fit.DegenerateReason);
    if (warning) {
      document.AddWarning(line);
    } else {
      document.AddParagraph(line);
    }
  }
}

std::string Unpadded(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // A text of blanks alone becomes empty; blanks behind the number stay.
  return first == std::string::npos ? std::string() : text.substr(first);
}
