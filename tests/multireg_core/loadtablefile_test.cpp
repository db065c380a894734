// SPDX-License-Identifier: GPL-3.0-or-later
// File selection as every front end runs it: a refused file keeps its name
// and reads nothing, a loaded one brings its warnings, and a failed one
// leaves the previous file's table whole.
#include "multireg/core/loadtablefile.h"

#include <gtest/gtest.h>

#include "shared/base/runerrors.h"
#include "shared/datafile/datacheck.h"
#include "shared/datafile/loadtexts.h"
#include "tests/support/scratchfolder.h"

namespace {

using LoadTableFileTest = ScratchFolderTest;

TEST_F(LoadTableFileTest, LoadedFileBringsItsWarnings) {
  MultiState state;
  WriteFile("even.txt", "1 2 3\n4 5 6\n");
  DataFileLoad load = LoadTableFile("even.txt", state);
  EXPECT_FALSE(load.Refusal);
  EXPECT_TRUE(load.Warnings.empty());
  EXPECT_EQ(state.RowCount, 2);

  WriteFile("uneven.txt", "\n1 2 3\n4 5\n6 7 8 9\n");
  load = LoadTableFile("uneven.txt", state);
  EXPECT_FALSE(load.Refusal);
  EXPECT_EQ(load.Warnings, std::vector<std::string>{UnevenTableLineWarning(3, 2, 2, 3)});
  EXPECT_EQ(state.DataFileName, "uneven.txt");
  EXPECT_EQ(state.ParamCount, 3);
}

TEST_F(LoadTableFileTest, RefusedFileKeepsItsNameAndReadsNothing) {
  MultiState state;
  WriteFile("good.txt", "1 2 3\n4 5 6\n");
  LoadTableFile("good.txt", state);
  WriteFile("bad.txt", "1,5 2 3\n");
  const DataFileLoad load = LoadTableFile("bad.txt", state);
  EXPECT_EQ(load.Refusal, std::optional<std::string>(kInvalidDataFileMessage));
  EXPECT_EQ(state.DataFileName, "bad.txt");
  EXPECT_NE(state.FileCheckCode, 0);
  EXPECT_EQ(state.RowCount, 2);
}

TEST_F(LoadTableFileTest, FailedLoadLeavesThePreviousTableWhole) {
  MultiState state;
  WriteFile("good.txt", "1 2 3\n4 5 6\n");
  LoadTableFile("good.txt", state);
  WriteFile("broken.txt", "1 2\n3 +-\n");
  std::string many;
  for (int row = 1; row <= 51; ++row) many += "1 2\n";
  WriteFile("long.txt", many);
  for (const char* name : {"broken.txt", "long.txt", "absent.txt"}) {
    EXPECT_THROW(LoadTableFile(name, state), RunError) << name;
    EXPECT_EQ(state.RowCount, 2);
    EXPECT_EQ(state.ParamCount, 3) << name;
    EXPECT_EQ(state.DataTable(2, 1), 4);
    EXPECT_EQ(state.DataText(1, 3), "3");
  }
}

}  // namespace
