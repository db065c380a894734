// SPDX-License-Identifier: GPL-3.0-or-later
// No file stays open after any error: thousands of failing loads and fits of
// both programs leave the process with as many open descriptors as before,
// and the next good run recreates and reads its files.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "multireg/core/readtable.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/readpoints.h"
#include "polyreg/core/resulttable.h"
#include "shared/base/runerrors.h"
#include "shared/datafile/datacheck.h"
#include "tests/hardening/runs.h"
#include "tests/support/openfilecount.h"
#include "tests/support/scratchfolder.h"

namespace {

std::string Lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

struct FailingRun {
  const char* name;
  const char* fileName;  // written with the content below; nullptr: no file
  std::string content;
  std::function<void(const std::string&)> run;
  const char* error;  // the text of the run-time error it must end with
};

void PolyLoad(const std::string& file) {
  PolyState s;
  LoadPoints(s, file);
}

void PolyFit(const std::string& file, int m) {
  PolyState s;
  LoadPoints(s, file);
  RunPolyFit(s, m);
}

void MultiLoad(const std::string& file) {
  MultiState s;
  LoadTable(s, file);
}

void MultiFit(const std::string& file) {
  MultiState s;
  LoadTable(s, file);
  RunMultiFit(s);
}

void ReadBack(const std::string& file) {
  PolyState s;
  ReadResultTable(file, s.PointCount, s.TabX, s.TabY, s.TabYc, s.TabDev);
}

const std::vector<FailingRun>& FailingRuns() {
  static const std::vector<FailingRun> runs = {
      {"missing point file", nullptr, "", PolyLoad, "File not found"},
      {"point file that is a folder", "folder", "", PolyLoad, "File access denied"},
      {"invalid token in the middle of the points", "p.txt", "1 2\n3 1.2.3\n5 6\n", PolyLoad,
       "Invalid numeric input"},
      {"101st point", "p.txt", Lines("1 2\n", 101), PolyLoad, "Range check error"},
      {"points on one x value", "p.txt", "2 1\n2 3\n2 5\n", [](auto& f) { PolyFit(f, 1); },
       "Invalid floating point operation"},
      {"point file of blank lines", "p.txt", "\n  \r\n", PolyLoad, "Read beyond end of file"},
      {"single point, during the report", "p.txt", "3 5\n", [](auto& f) { PolyFit(f, 1); },
       "Invalid floating point operation"},
      {"invalid token in a result table", "r.txt", "1 2 3 4\n5 6 - 8\n", ReadBack,
       "Invalid numeric input"},
      {"missing table file", nullptr, "", MultiLoad, "File not found"},
      {"invalid token in the first line of the table", "t.txt", "1 2 +-\n4 5 6\n", MultiLoad,
       "Invalid numeric input"},
      {"invalid token in the middle of the table", "t.txt", "1 2 3\n4 5. .6.\n7 8 9\n", MultiLoad,
       "Invalid numeric input"},
      {"51st determination", "t.txt", Lines("1 2 3\n", 51), MultiLoad, "Range check error"},
      {"constant input", "t.txt", "1 2 3\n1 4 3\n1 6 3\n1 7 3\n", MultiFit,
       "Invalid floating point operation"},
      {"table file of blank lines", "t.txt", " \r\n\r\n", MultiLoad, "Read beyond end of file"},
  };
  return runs;
}

class OpenFilesTest : public ScratchFolderTest {
 protected:
  void Prepare(const FailingRun& r) {
    if (r.fileName == nullptr) return;
    if (r.content.empty()) {
      std::filesystem::create_directory(r.fileName);
    } else {
      WriteFile(r.fileName, r.content);
    }
  }
};

constexpr int kRepeats = 250;

TEST_F(OpenFilesTest, FailingRunsLeaveNoFileOpen) {
  for (const FailingRun& r : FailingRuns()) {
    Prepare(r);
    const int before = OpenFileCount();
    const std::string file = r.fileName ? r.fileName : "missing.txt";
    for (int i = 0; i < kRepeats; ++i) {
      try {
        r.run(file);
        FAIL() << r.name << ": no error";
      } catch (const RunError& e) {
        ASSERT_STREQ(e.what(), r.error) << r.name;
      }
    }
    EXPECT_EQ(OpenFileCount(), before) << r.name << " left a file open";
  }
}

TEST_F(OpenFilesTest, GoodRunsAfterFailuresRecreateAndReadTheirFiles) {
  for (const FailingRun& r : FailingRuns()) {
    Prepare(r);
    try {
      r.run(r.fileName ? r.fileName : "missing.txt");
    } catch (const RunError&) {
    }
  }
  const int before = OpenFileCount();
  WriteFile("good.txt", kGoodPoints);
  PolyState p;
  LoadPoints(p, "good.txt");
  RunPolyFit(p, 2);
  EXPECT_EQ(p.PointCount, 5);
  EXPECT_EQ(ReadCrLfLines(kPolyReportFile).size(), 13u);
  EXPECT_EQ(ReadCrLfLines(kPolyTableFile).size(), 5u);

  WriteFile("good.txt", kGoodTable);
  MultiState m;
  LoadTable(m, "good.txt");
  RunMultiFit(m);
  EXPECT_EQ(m.RowCount, 5);
  EXPECT_EQ(ReadCrLfLines(kMultiReportFile).size(), 10u);
  EXPECT_EQ(ReadCrLfLines(kMultiTableFile).size(), 9u);
  EXPECT_EQ(OpenFileCount(), before);
}

}  // namespace
