// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/fitreport.h"

#include "shared/base/fpcheck.h"
#include "shared/io/textfile.h"

namespace {

void WriteLine(TextFileWriter& file, const std::string& text) {
  file.WriteText(text);
  file.EndLine();
}

const std::string kRule = "     " + std::string(49, '*');

}  // namespace

void WriteFitReport(const std::string& fileName, double residualSum, int32_t rowCount,
                    const MultiVector& coefficients, int32_t inputCount) {
  TextFileWriter file(fileName);
  WriteLine(file, " CALCULUL POLINOMULUI DE REGRESIE  ");
  file.EndLine();
  const long double deviation =
      FSqrt(FDiv(residualSum, CheckedSub(rowCount, 1),
                 "O singura determinare: abaterea standard ar imparti la N - 1 = 0."));
  file.WriteText("Abaterea standard = ");
  file.WriteReal(deviation);
  file.EndLine();
  WriteLine(file, kRule);
  WriteLine(file, "             Coeficientii polinomului de regresie");
  file.EndLine();
  for (int32_t k = 0; k <= inputCount; ++k) {
    const double coefficient = coefficients[CheckedAdd(k, 1)];
    file.WriteText("          a");
    file.WriteInteger(k);
    file.WriteText(" = ");
    file.WriteReal(coefficient);
    file.EndLine();
  }
  WriteLine(file, kRule);
  CloseTextFile(file);
}
