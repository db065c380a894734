// SPDX-License-Identifier: GPL-3.0-or-later
// Failures injected into the writing of the report pair (the failshim
// library, loaded with LD_PRELOAD): at the second creation, at each rename,
// at each sync, and a pipe that takes the table's name while the run
// writes. Every command that writes reports keeps both earlier reports
// byte for byte, leaves nothing of its own, and says what failed; a run
// killed between its renames is undone by the next one; and a report page
// that cannot be written keeps the earlier page.
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "tests/hardening/runs.h"
#include "tests/support/regfitruns.h"
#include "tests/support/scratchfolder.h"

namespace {

namespace fs = std::filesystem;

struct Command {
  const char* name;
  const char* line;
  const char* reports[2];
};

const Command kCommands[] = {
    {"poly", "poly --degree 2 q.txt", {kPolyReportFile, kPolyTableFile}},
    {"multi", "multi --output 2 --inputs 1,3 t.txt", {kMultiReportFile, kMultiTableFile}},
    {"predict poly", "predict poly --degree 2 q.txt --at 1.5", {kPolyReportFile, kPolyTableFile}},
    {"predict multi",
     "predict multi --output 2 --inputs 1,3 t.txt --at-file at.txt",
     {kMultiReportFile, kMultiTableFile}},
};

struct Injected {
  const char* name;
  const char* fail;  // REGFIT_FAIL
  const char* message;
};

const char kDiskFull[] = "Disk full.\nDiscul este plin.\n";
const char kDeviceError[] = "I/O error 5.\nCitirea sau scrierea fisierului a esuat in sistem.\n";

const Injected kInjected[] = {
    {"second creation: disk full", "create 2 28", kDiskFull},
    {"second creation: quota", "create 2 122",
     "Disk full.\nSpatiul permis pe disc s-a terminat.\n"},
    {"second creation: device error", "create 2 5", kDeviceError},
    {"second creation: too many files", "create 2 24",
     "Too many open files.\nSunt deschise prea multe fisiere.\n"},
    {"second creation: access", "create 2 13",
     "File access denied.\nNu aveti drept de acces la fisier sau la directorul lui.\n"},
    {"second creation: read-only", "create 2 30",
     "File access denied.\nDiscul poate fi doar citit.\n"},
    {"first rename", "rename 1 5", kDeviceError},
    {"second rename", "rename 2 5", kDeviceError},
    {"second rename: disk full", "rename 2 28", kDiskFull},
    {"sync of the first file", "fdatasync 1 5", kDeviceError},
    {"sync of the second file", "fdatasync 2 5", kDeviceError},
    {"sync of the folder before the renames", "fsync 1 5", kDeviceError},
    {"sync of the folder after the renames", "fsync 2 5", kDeviceError},
    {"a pipe under the second name", "fifo 2", nullptr},
};

class InjectedFailureTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFile("q.txt", "1 2\n2 3\n3 5.5\n4 8\n");
    WriteFile("c.txt", "1 1\n2 4\n3 9.5\n4 15\n5 26\n");
    WriteFile("t.txt", kGoodTable);
    WriteFile("u.txt", "1 3 7\n2 1 5\n3 5 8\n4 4 4\n5 9 6\n6 2 1\n");
    WriteFile("at.txt", "2 3\n");
  }

  static std::map<std::string, std::string> Contents() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string name = entry.path().filename();
      files[name] = entry.is_regular_file() ? ReadFile(name) : "(not a file)";
    }
    return files;
  }
};

TEST_F(InjectedFailureTest, EveryCommandKeepsBothEarlierReports) {
  for (const Command& command : kCommands) {
    for (const Injected& injected : kInjected) {
      SCOPED_TRACE(std::string(command.name) + ", " + injected.name);
      // Earlier reports of other data than this run's.
      ASSERT_EQ(RunRegfitLine("regfit poly --degree 3 c.txt && regfit multi --output 3 --inputs "
                              "1,2 u.txt")
                    .status,
                0);
      const auto before = Contents();
      const RegfitOutcome r = RunRegfitLine(RegfitLineFailing(injected.fail, command.line));
      ASSERT_FALSE(r.hung);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      const std::string second = command.reports[1];
      EXPECT_EQ(r.err, injected.message != nullptr
                           ? std::string(injected.message)
                           : "Fisierul \"" + second +
                                 "\" nu este un fisier obisnuit (ci un dispozitiv, un canal sau "
                                 "un socket) si nu poate fi folosit.\n");
      if (injected.message == nullptr) {
        // The pipe stays the user's; the earlier table was moved aside for it.
        struct stat info;
        EXPECT_TRUE(::lstat(second.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
        fs::remove(second);
        fs::rename(second + ".aside", second);
      }
      EXPECT_EQ(Contents(), before);
    }
  }
}

// A run killed between its two renames leaves its new report beside the
// earlier table; the next run into the folder puts the earlier pair back
// and says so in one line (here it then fails itself, so that the pair it
// put back shows, byte for byte).
TEST_F(InjectedFailureTest, TheRunAfterAKillBetweenTheRenamesPutsThePairBack) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name);
    ASSERT_EQ(RunRegfitLine("regfit poly --degree 3 c.txt && regfit multi --output 3 --inputs "
                            "1,2 u.txt")
                  .status,
              0);
    const auto before = Contents();
    const RegfitOutcome killed = RunRegfitLine(RegfitLineFailing("kill 2", command.line));
    ASSERT_EQ(killed.status, 128 + SIGKILL);
    EXPECT_NE(ReadFile(command.reports[0]), before.at(command.reports[0]));  // the mix it left
    const RegfitOutcome next = RunRegfitLine(RegfitLineFailing("create 1 28", command.line));
    EXPECT_EQ(next.status, 1);
    EXPECT_EQ(next.err, "O rulare anterioara a fost oprita in timp ce inlocuia fisierele \"" +
                            std::string(command.reports[0]) + "\" si \"" + command.reports[1] +
                            "\"; fisierele de dinainte au fost puse la loc.\n" + kDiskFull);
    EXPECT_EQ(Contents(), before);
  }
}

// The report page of --report is written as the report files are: a
// failure at its creation, its write to the disk or its rename leaves the
// earlier page byte for byte and nothing of the new one, and says what
// failed; the run's report files, already in place, stay the new ones.
TEST_F(InjectedFailureTest, AReportPageThatFailsLeavesTheEarlierOne) {
  const Command pages[] = {
      {"poly", "poly --degree 2 q.txt --report r.html", {kPolyReportFile, kPolyTableFile}},
      {"multi",
       "multi --output 2 --inputs 1,3 t.txt --report r.html",
       {kMultiReportFile, kMultiTableFile}},
  };
  // The page is the third file each run creates, syncs and renames.
  const Injected failures[] = {
      {"creation: disk full", "create 3 28", kDiskFull},
      {"creation: access", "create 3 13",
       "File access denied.\nNu aveti drept de acces la fisier sau la directorul lui.\n"},
      {"sync", "fdatasync 3 5", kDeviceError},
      {"rename", "rename 3 5", kDeviceError},
  };
  for (const Command& command : pages) {
    for (const Injected& injected : failures) {
      SCOPED_TRACE(std::string(command.name) + ", " + injected.name);
      ASSERT_EQ(RunRegfitLine("regfit poly --degree 3 c.txt --report r.html").status, 0);
      const std::string earlier = ReadFile("r.html");
      const RegfitOutcome r = RunRegfitLine(RegfitLineFailing(injected.fail, command.line));
      ASSERT_FALSE(r.hung);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, injected.message);
      EXPECT_EQ(ReadFile("r.html"), earlier);
      for (const auto& [name, content] : Contents()) {
        EXPECT_EQ(name.find("~regfit-partial-"), std::string::npos) << name;
      }
    }
  }
}

}  // namespace
