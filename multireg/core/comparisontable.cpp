// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/comparisontable.h"

#include <cmath>

#include "multireg/core/computedoutput.h"
#include "shared/base/nodeviation.h"
#include "shared/io/textfile.h"

namespace {

// A short rule after every this many rows keeps a page's worth together.
constexpr int32_t kRowsPerGroup = 22;

void WriteLine(TextFileWriter& file, const std::string& text) {
  file.WriteText(text);
  file.EndLine();
}

void WriteRow(TextFileWriter& file, int32_t j, double y, double yc, double deviation) {
  file.WriteInteger(j);
  file.WriteText("   ");
  file.WriteRealWidth(y, 14);
  file.WriteText("    ");
  file.WriteRealWidth(yc, 14);
  file.WriteText("    ");
  if (std::isnan(deviation)) {
    file.WriteText(kNoDeviationText, 6);
  } else {
    file.WriteFixed(deviation, 6, 2);
  }
  file.EndLine();
}

}  // namespace

void WriteComparisonTable(const std::string& fileName, const MultiMatrix& x, const MultiVector& y,
                          const MultiVector& coefficients, int32_t inputCount, int32_t rowCount) {
  TextFileWriter file(fileName);
  WriteLine(file, "Nr." + std::string(7, ' ') + "Y" + std::string(26, ' ') + "Yc" +
                      std::string(18, ' ') + "Abatere %");
  WriteLine(file, "crt.");
  WriteLine(file, std::string(61, '*'));
  int32_t rowsInGroup = 0;
  for (int32_t j = 1; j <= rowCount; ++j) {
    const double yc = ComputedOutput(coefficients, x, inputCount, j);
    const double deviation = DeviationPercent(y[j], yc);
    WriteRow(file, j, y[j], yc, deviation);
    rowsInGroup = CheckedAdd(rowsInGroup, 1);
    if (rowsInGroup == kRowsPerGroup) {
      WriteLine(file, std::string(34, '*'));
      rowsInGroup = 0;
    }
  }
  WriteLine(file, std::string(61, '*'));
  CloseTextFile(file);
}
