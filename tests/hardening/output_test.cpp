// SPDX-License-Identifier: GPL-3.0-or-later
// regfit where its output cannot go and in tight limits: a full or closed
// standard output, a reader that has gone, a file-size limit, a small stack
// and little memory. Every failed write is an error with the system's code,
// and no run ends by a signal it could have handled.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/hardening/runs.h"
#include "tests/support/regfitruns.h"
#include "tests/support/scratchfolder.h"

namespace {

const std::vector<std::string> kCommandLines = {"check points.txt", "poly --degree 2 points.txt",
                                                "multi --output 2 --inputs 1,3 table.txt",
                                                "--help"};

class RegfitOutputTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFile("points.txt", kGoodPoints);
    WriteFile("table.txt", kGoodTable);
  }
};

TEST_F(RegfitOutputTest, AStandardOutputThatFailsIsAnError) {
  const std::pair<const char*, const char*> outputs[] = {
      {">/dev/full", "I/O error 28.\nIesirea standard nu a putut fi scrisa.\n"},
      {">&-", "I/O error 9.\nIesirea standard nu a putut fi scrisa.\n"}};
  for (const std::string& line : kCommandLines) {
    for (const auto& [redirection, error] : outputs) {
      SCOPED_TRACE(line + " " + redirection);
      const RegfitOutcome r = RunRegfitLine("regfit " + line + " " + redirection);
      ASSERT_FALSE(r.hung);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, error);
    }
  }
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (size_t start = 0, end; start < line.size(); start = end + 1) {
    end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
  }
  return words;
}

// With SIGPIPE ignored the write fails with EPIPE; left as it is, the
// signal ends the run as it ends any program writing to a pipe.
TEST_F(RegfitOutputTest, AReaderThatHasGoneIsAnErrorOrTheSignal) {
  for (const std::string& line : kCommandLines) {
    SCOPED_TRACE(line);
    const RegfitOutcome ignored = RunRegfitIntoClosedPipe(Words(line), true);
    ASSERT_FALSE(ignored.hung);
    EXPECT_EQ(ignored.status, 1);
    EXPECT_EQ(ignored.err, "I/O error 32.\nIesirea standard nu a putut fi scrisa.\n");
    const RegfitOutcome signalled = RunRegfitIntoClosedPipe(Words(line), false);
    EXPECT_EQ(signalled.status, 128 + SIGPIPE);
  }
}

// Each limit applies to regfit alone; what it prints reaches the test
// through a pipe, which the limits do not touch.
RegfitOutcome RunLimited(const std::string& limit, const std::string& line) {
  return RunRegfitLine("(" + limit + " && regfit " + line + ") 2>&1 | cat; exit ${PIPESTATUS[0]}");
}

TEST_F(RegfitOutputTest, AFileSizeLimitIsTheErrorOfTheWrite) {
  for (const std::string& line : {kCommandLines[1], kCommandLines[2]}) {
    SCOPED_TRACE(line);
    const RegfitOutcome r = RunLimited("ulimit -f 0", line);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "I/O error 27.\nFisierul ar depasi marimea maxima de fisier (ulimit -f) permisa "
              "programului.\n");
  }
  // The new files are gone, and no report took the name.
  EXPECT_FALSE(std::filesystem::exists(kPolyReportFile));
  EXPECT_FALSE(std::filesystem::exists(kMultiReportFile));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

// Below the usual 8 MB the commands run on a thread of their own; at it and
// above, on the main stack.
TEST_F(RegfitOutputTest, AnyStackLimitIsEnough) {
  for (const std::string& line : kCommandLines) {
    const RegfitOutcome plain = RunRegfitLine("regfit " + line);
    for (const char* limit : {"ulimit -s 64", "ulimit -s 8192", "ulimit -s unlimited"}) {
      SCOPED_TRACE(line + " with " + limit);
      const RegfitOutcome r = RunLimited(limit, line);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.out, plain.out);
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// Below some limit the program cannot even be loaded; from the first limit
// that lets it start, every run either completes or says that memory ran
// out, and exits with 1.
TEST_F(RegfitOutputTest, LittleMemoryEndsWithAMessage) {
  const auto limit = [](int kilobytes) { return "ulimit -v " + std::to_string(kilobytes); };
  int start = 2000;
  while (start < 64000 && RunLimited(limit(start), "--help").status != 0) start += 100;
  ASSERT_LT(start, 64000) << "regfit does not start with 64 MB";
  int outOfMemory = 0;
  for (const std::string& line : kCommandLines) {
    const std::string plain = RunRegfitLine("regfit " + line).out;
    // Fine steps near the start, where the runs need more than there is.
    for (int kilobytes = start + 20; kilobytes <= start + 1000; kilobytes += 20) {
      SCOPED_TRACE(line + " with " + limit(kilobytes));
      const RegfitOutcome r = RunLimited(limit(kilobytes), line);
      if (r.status == 1 &&
          r.out == "Out of memory.\nMemoria calculatorului nu ajunge pentru aceasta operatie.\n") {
        ++outOfMemory;
      } else {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, plain);
      }
    }
  }
  RecordProperty("runs_out_of_memory", outOfMemory);
}
#endif

}  // namespace
