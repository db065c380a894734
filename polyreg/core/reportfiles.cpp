// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/reportfiles.h"

#include "polyreg/core/integerpower.h"
#include "shared/base/fpcheck.h"
#include "shared/base/nodeviation.h"
#include "shared/io/textfile.h"

namespace {

const char kStars[] = "*****************************************";  // 41

void WriteStarLine(TextFileWriter& f) {
  f.WriteText(kStars);
  f.EndLine();
}

}  // namespace

void WriteReport(const std::string& fileName, const PolyState& state, int32_t g, int32_t n) {
  TextFileWriter f(fileName);
  f.EndLine();
  f.WriteText("Gradul polinomului de regresie = ");
  f.WriteInteger(g);
  f.EndLine();
  f.EndLine();
  // A single point fails here, with the first three lines written.
  const long double sigma =
      FSqrt(FDiv(state.ResidualSum[g], CheckedSub(n, 1),
                 "Un singur punct: abaterea standard ar imparti la n - 1 = 0."));
  f.WriteText("Abaterea standard = ");
  f.WriteRealWidth(sigma, 16);
  f.EndLine();
  f.EndLine();
  WriteStarLine(f);
  f.EndLine();
  f.EndLine();
  for (int32_t j = 0; j <= g; ++j) {
    const long double a = state.CoefTable(g, j + 1);
    f.WriteText("          a");
    f.WriteInteger(j);
    f.WriteText(" = ");
    f.WriteRealWidth(a, 16);
    f.EndLine();
  }
  f.EndLine();
  WriteStarLine(f);
  CloseTextFile(f);
}

void WriteTable(const std::string& fileName, PolyState& state, int32_t m, int32_t n,
                const PointArray& x, const PointArray& y) {
  TextFileWriter f(fileName);
  for (int32_t i = 1; i <= n; ++i) {
    state.FitYc = PolynomialAt(state.Coef, m, x[i]);
    // A measured y of 0 has no deviation relative to it: the point is
    // fitted all the same, and its column holds "-" in the same width.
    const bool zeroReading = y[i] == 0;
    state.FitDev =
        zeroReading ? kNoDeviation : ToDouble(FMul(FDiv(FSub(y[i], state.FitYc), y[i]), 100));
    f.WriteRealWidth(x[i], 16);
    f.WriteText("     ");
    f.WriteRealWidth(y[i], 16);
    f.WriteText("      ");
    f.WriteRealWidth(state.FitYc, 16);
    f.WriteText("           ");
    if (zeroReading) {
      f.WriteText(kNoDeviationText, 8);
    } else {
      f.WriteFixed(state.FitDev, 8, 2);
    }
    f.EndLine();
  }
  CloseTextFile(f);
}
