// SPDX-License-Identifier: GPL-3.0-or-later
// ReadTable on any bytes after a three-byte selection header, then
// SelectColumns and FitMultiple on the selection the header picks: the
// output index, the number of inputs and distinct input indices within the
// loaded table, as the window admits them. The load must agree with the
// reader model; the fit either completes with two well-formed files that say
// what the state holds, or ends with an arithmetic error leaving only
// complete lines behind; and no file may stay open.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "fuzz/multifiles.h"
#include "multireg/core/fitmultiple.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"

namespace {

const char kFile[] = "table.txt";
constexpr size_t kHeader = 3;

bool AllowedLoadError(const RunError& e) {
  return IsIoError(e, 106) || IsIoError(e, 100) || IsRangeError(e) ||
         dynamic_cast<const OverflowError*>(&e);
}

// Output index, number of inputs and distinct input indices, all within
// 1 .. ParamCount, chosen by the header bytes.
void Select(const uint8_t* header, MultiState& s) {
  const int params = s.ParamCount;
  s.OutputIndex = 1 + header[0] % params;
  s.InputCount = 1 + header[1] % std::min(params, kMaxInputs);
  std::vector<int> order(params);
  std::iota(order.begin(), order.end(), 1);
  uint32_t seed = header[2];
  for (int k = params - 1; k > 0; --k) {
    seed = seed * 1103515245u + 12345u;
    std::swap(order[k], order[(seed >> 16) % (k + 1)]);
  }
  for (int k = 1; k <= s.InputCount; ++k) s.InputIndex[k] = order[k - 1];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  EnterScratchFolder();
  WriteFileBytes(kFile, data + kHeader, size - kHeader);
  const int freeDescriptor = LowestFreeDescriptor();
  MultiState s;
  const bool loaded = Completes(
      "ReadTable", [&] { ReadTable(kFile, s.RowCount, s.ParamCount, s.DataTable, s.DataText); },
      AllowedLoadError);
  CheckTableLoad(std::string(reinterpret_cast<const char*>(data + kHeader), size - kHeader), loaded,
                 s);
  Require(LowestFreeDescriptor() == freeDescriptor, "ReadTable left its file open");
  if (!loaded || s.ParamCount == 0) return 0;
  Require(s.ParamCount <= kMaxParams && s.RowCount <= kMaxRows, "ReadTable: table too large");

  Select(data, s);
  SelectColumns(s.DataTable, s.RowCount, s.InputCount, s.OutputIndex, s.InputIndex, s.WorkMatrix,
                s.OutputColumn);
  for (int i = 1; i <= s.InputCount; ++i)
    for (int j = 1; j <= s.RowCount; ++j)
      Require(s.WorkMatrix(i, j) == s.DataTable(j, s.InputIndex[i]), "SelectColumns: wrong input");
  for (int j = 1; j <= s.RowCount; ++j)
    Require(s.OutputColumn[j] == s.DataTable(j, s.OutputIndex), "SelectColumns: wrong output");

  std::remove(kMultiReportFile);
  std::remove(kMultiTableFile);
  const bool fitted = Completes(
      "FitMultiple",
      [&] {
        FitMultiple(s.InputCount, s.RowCount, s.WorkMatrix, s.OutputColumn, s.Coefficients,
                    s.ResidualSumSquares, kMultiReportFile, kMultiTableFile);
      },
      IsArithmeticError);
  CheckMultiFiles(s, fitted);
  Require(LowestFreeDescriptor() == freeDescriptor, "FitMultiple left a file open");
  return 0;
}
