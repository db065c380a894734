// SPDX-License-Identifier: GPL-3.0-or-later
// File selection as every front end runs it: a refused file keeps its name
// and reads nothing, a loaded one brings its warnings, and a failed one
// leaves the previous file's points whole.
#include "polyreg/core/loadpointfile.h"

#include <gtest/gtest.h>

#include "shared/base/runerrors.h"
#include "shared/datafile/datacheck.h"
#include "shared/datafile/loadtexts.h"
#include "tests/support/scratchfolder.h"

namespace {

using LoadPointFileTest = ScratchFolderTest;

TEST_F(LoadPointFileTest, LoadedFileBringsItsWarnings) {
  PolyState state;
  WriteFile("even.txt", "1 2\n3 4\n");
  DataFileLoad load = LoadPointFile("even.txt", state);
  EXPECT_FALSE(load.Refusal);
  EXPECT_TRUE(load.Warnings.empty());
  EXPECT_EQ(state.PointCount, 2);

  // The second line holds three numbers, which are the 2 and the 3 the expected warning is built
  // from. An uneven line only warns: the load is not refused and the points are there to use.
  WriteFile("uneven.txt", "1 2\n3 4 5\n6 7\n");
  load = LoadPointFile("uneven.txt", state);
  EXPECT_FALSE(load.Refusal);
  EXPECT_EQ(load.Warnings, std::vector<std::string>{UnevenPointLineWarning(2, 3)});
  EXPECT_EQ(state.PointCount, 3);
  EXPECT_EQ(state.DataFileName, "uneven.txt");
  // The point arrays count from 1, so index 2 is the second point, and its text is kept as the
  // file writes it.
  EXPECT_EQ(state.XText[2], "3");
}

TEST_F(LoadPointFileTest, RefusedFileKeepsItsNameAndReadsNothing) {
  PolyState state;
  WriteFile("good.txt", "1 2\n3 4\n5 6\n");
  LoadPointFile("good.txt", state);
  // 4e1 gets the file refused through the return value, whereas the 1.2.3 of the next test ends in
  // an exception.
  WriteFile("bad.txt", "1 2\n3 4e1\n");
  const DataFileLoad load = LoadPointFile("bad.txt", state);
  EXPECT_EQ(load.Refusal, std::optional<std::string>(kInvalidDataFileMessage));
  EXPECT_TRUE(load.Warnings.empty());
  EXPECT_EQ(state.DataFileName, "bad.txt");
  EXPECT_NE(state.FileCheckCode, 0);
  // Three is the count of good.txt; bad.txt has two lines, so a 2 here would mean its points had
  // been taken in.
  EXPECT_EQ(state.PointCount, 3);
}

TEST_F(LoadPointFileTest, FailedLoadLeavesThePreviousPointsWhole) {
  PolyState state;
  WriteFile("good.txt", "1 2\n3 4\n5 6\n");
  LoadPointFile("good.txt", state);
  // The first line is valid, so a loader that stored points as it read them would already have put
  // 7 over the 1 at index 1 before failing on 1.2.3.
  WriteFile("broken.txt", "7 8\n9 1.2.3\n");
  for (const char* name : {"broken.txt", "absent.txt"}) {
    EXPECT_THROW(LoadPointFile(name, state), InputOutputError) << name;
    EXPECT_EQ(state.PointCount, 3);
    EXPECT_EQ(state.XData[1], 1);
    EXPECT_EQ(state.YText[1], "2");
  }
}

}  // namespace
