// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/fitmultiple.h"

#include <vector>

#include "multireg/core/comparisontable.h"
#include "multireg/core/computedoutput.h"
#include "multireg/core/fitreport.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/neardependency.h"
#include "multireg/core/normalsystem.h"
#include "shared/base/fpcheck.h"
#include "shared/fit/solver.h"

namespace {

// An input that is zero in every determination leaves a row and a column of
// zeros in the normal matrix; the elimination would meet them as 0 / 0.
void RefuseZeroInput(const MultiMatrix& workMatrix, int32_t inputCount, int32_t rowCount,
                     const InputIndexList& inputColumns) {
  for (int32_t i = 1; i <= inputCount; ++i) {
    bool allZero = true;
    for (int32_t j = 1; j <= rowCount && allZero; ++j) allZero = workMatrix(i, j) == 0;
    if (allZero) {
      std::vector<int32_t> parameters;
      for (int32_t k = 1; k <= inputCount; ++k) parameters.push_back(inputColumns[k]);
      throw InvalidOpError("Intrarea " + InputNames(parameters)[i - 1] + " are numai zerouri.");
    }
  }
}

}  // namespace

void FitMultiple(int32_t inputCount, int32_t rowCount, MultiMatrix workMatrix,
                 MultiVector outputColumn, MultiVector& coefficients, double& residualSum,
                 const std::string& reportFileName, const std::string& tableFileName,
                 const InputIndexList* inputColumns) {
  if (inputColumns != nullptr) RefuseZeroInput(workMatrix, inputCount, rowCount, *inputColumns);
  MultiMatrix A;
  MultiVector b;
  BuildNormalSystem(workMatrix, outputColumn, inputCount, rowCount, A, b);
  // A selection the file's digits make estimable can still be singular in
  // the doubles of the report: then the inputs to blame are named.
  SingularDetail singular;
  if (inputColumns != nullptr) {
    singular = [&] {
      return NearDependencyDetail(workMatrix, inputCount, rowCount, *inputColumns);
    };
  }
  SolveSystem(A, b, CheckedAdd(inputCount, 1), coefficients, singular);

  residualSum = 0;
  for (int32_t j = 1; j <= rowCount; ++j) {
    const double yc = ComputedOutput(coefficients, workMatrix, inputCount, j);
    const long double residual = FSub(outputColumn[j], yc);
    residualSum = ToDouble(FAdd(FMul(residual, residual), residualSum));
  }

  WriteFitReport(reportFileName, residualSum, rowCount, coefficients, inputCount);
  WriteComparisonTable(tableFileName, workMatrix, outputColumn, coefficients, inputCount, rowCount);
}
