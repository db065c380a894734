// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/selectcolumns.h"

#include <gtest/gtest.h>

namespace {

// A table whose cell [r, c] holds 100 r + c, so every copied value names its
// source cell.
MultiMatrix NumberedTable() {
  // Columns stay below 100, so a value has one source only: 302 is row 3, column 2.
  MultiMatrix table;
  for (int r = 1; r <= 50; ++r) {
    for (int c = 1; c <= 50; ++c) table(r, c) = 100 * r + c;
  }
  return table;
}

// Fills the list from index 1, the base that SelectColumns reads from; Indices({4, 1}) makes
// column 4 the first input and column 1 the second.
InputIndexList Indices(std::initializer_list<int> values) {
  InputIndexList list;
  int k = 1;
  for (int v : values) list[k++] = v;
  return list;
}

// Input k becomes row k of WorkMatrix and table row j its column j, so WorkMatrix(2, 3) is cell
// [3, 1], 301. The inputs keep the order of the list, not that of the table.
TEST(SelectColumns, TransposesTheInputsAndCopiesTheOutput) {
  MultiState state;
  SelectColumns(NumberedTable(), 3, 2, 2, Indices({4, 1}), state.WorkMatrix, state.OutputColumn);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(state.WorkMatrix(1, j), 100 * j + 4);
    EXPECT_EQ(state.WorkMatrix(2, j), 100 * j + 1);
    EXPECT_EQ(state.OutputColumn[j], 100 * j + 2);
  }
  // One step past the 2 by 3 block and past the third output value, the fresh state still holds
  // its zeros.
  EXPECT_EQ(state.WorkMatrix(1, 4), 0);
  EXPECT_EQ(state.WorkMatrix(3, 1), 0);
  EXPECT_EQ(state.OutputColumn[4], 0);
}

// The second call writes one input over two rows; what lies beyond keeps the first call's values,
// such as 504 from cell [5, 4].
TEST(SelectColumns, SmallerSelectionRewritesOnlyItsBlock) {
  MultiState state;
  SelectColumns(NumberedTable(), 5, 3, 1, Indices({2, 3, 4}), state.WorkMatrix, state.OutputColumn);
  SelectColumns(NumberedTable(), 2, 1, 5, Indices({6}), state.WorkMatrix, state.OutputColumn);
  EXPECT_EQ(state.WorkMatrix(1, 1), 106);
  EXPECT_EQ(state.WorkMatrix(1, 2), 206);
  EXPECT_EQ(state.WorkMatrix(1, 3), 302);  // earlier call
  EXPECT_EQ(state.WorkMatrix(3, 5), 504);  // earlier call
  EXPECT_EQ(state.OutputColumn[2], 205);
  EXPECT_EQ(state.OutputColumn[3], 301);  // earlier call
}

// Both results must still equal newly constructed ones, although the indices given are valid.
TEST(SelectColumns, RowCountZeroCopiesNothing) {
  MultiState state;
  SelectColumns(NumberedTable(), 0, 2, 1, Indices({2, 3}), state.WorkMatrix, state.OutputColumn);
  EXPECT_EQ(state.WorkMatrix, MultiMatrix());
  EXPECT_EQ(state.OutputColumn, MultiVector());
}

// Column 3 is the output and also two of the inputs. No duplicate is dropped or refused, so cell
// [2, 3] arrives in three places as 203.
TEST(SelectColumns, CopiesRepeatedAndOutputColumnsAsGiven) {
  MultiState state;
  SelectColumns(NumberedTable(), 2, 3, 3, Indices({3, 5, 3}), state.WorkMatrix, state.OutputColumn);
  EXPECT_EQ(state.WorkMatrix(1, 2), 203);
  EXPECT_EQ(state.WorkMatrix(3, 2), 203);
  EXPECT_EQ(state.OutputColumn[2], 203);
}

}  // namespace
