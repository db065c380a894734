// SPDX-License-Identifier: GPL-3.0-or-later
// The new files of the writers: the report files of one run take their
// names together or not at all, and the cleanup of what killed runs left
// takes only marked files that no live writer holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "filereplace.h"
#include "filesizelimit.h"
#include "replacementgroup.h"
#include "runerrors.h"
#include "scratchfolder.h"
#include "textfile.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void WriteLines(const std::string& file, const std::string& line, int count) {
  TextFileWriter out(file);
  for (int i = 0; i < count; ++i) {
    out.WriteText(line);
    out.EndLine();
  }
  out.Close();
}

struct GroupCase {
  const char* name;
  int reportLines;  // lines of 100 characters
  int tableLines;
  bool reportReplaced;
  bool tableReplaced;
};

// Under a limit of 4000 bytes: 100 lines do not fit, 10 do.
const GroupCase kGroupCases[] = {
    {"both fit", 10, 10, true, true},
    {"the table fails", 10, 100, false, false},
    {"the report fails", 100, 10, false, false},
};

TEST(ReplacementGroup, TheFilesOfARunTakeTheirNamesTogetherOrNotAtAll) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    const std::string report = scratch.Write("reg1_dat.dat", "old report\r\n");
    const std::string table = scratch.Write("reg2_dat.dat", "old table\r\n");
    const std::string line(98, 'x');
    bool failed = false;
    {
      const FileSizeLimit limit(4000);
      ReplacementGroup group({report, table});
      try {
        WriteLines(report, line, c.reportLines);
        // Complete, but not in place while the table is still to come.
        EXPECT_EQ(scratch.Read("reg1_dat.dat"), "old report\r\n");
        WriteLines(table, line, c.tableLines);
      } catch (const InputOutputError& e) {
        failed = true;
        EXPECT_EQ(ErrorBoxMessage(e),
                  "I/O error 27.\nFisierul ar depasi marimea maxima de fisier (ulimit -f) "
                  "permisa programului.");
      }
    }
    EXPECT_EQ(failed, !c.tableReplaced);
    EXPECT_EQ(scratch.Read("reg1_dat.dat").size(),
              c.reportReplaced ? 100u * c.reportLines : std::string("old report\r\n").size());
    EXPECT_EQ(scratch.Read("reg2_dat.dat").size(),
              c.tableReplaced ? 100u * c.tableLines : std::string("old table\r\n").size());
    EXPECT_EQ(Names(scratch.Folder()), (std::set<std::string>{"reg1_dat.dat", "reg2_dat.dat"}));
  }
}

// A run ended by an error of its own (a zero reading) keeps the complete
// report and the table's lines up to the error, as a run without a group.
TEST(ReplacementGroup, ARunEndedByARunTimeErrorKeepsWhatItWrote) {
  ScratchFolder scratch;
  const std::string report = scratch.Write("regdat1.dat", "old\r\n");
  const std::string table = scratch.Write("regdat2.dat", "old\r\n");
  try {
    ReplacementGroup group({report, table});
    WriteLines(report, "report", 1);
    TextFileWriter out(table);
    out.WriteText("row 1");
    out.EndLine();
    out.WriteText("row 2 cut");
    throw ZeroDivideError();
  } catch (const ZeroDivideError&) {
  }
  EXPECT_EQ(scratch.Read("regdat1.dat"), "report\r\n");
  EXPECT_EQ(scratch.Read("regdat2.dat"), "row 1\r\n");
  EXPECT_EQ(Names(scratch.Folder()), (std::set<std::string>{"regdat1.dat", "regdat2.dat"}));
}

// Users' copies that look like the new files stay; so does a new file that
// a live writer holds. Only a marked, unheld file left by a killed run goes.
TEST(RemoveLeftReplacements, TakesOnlyMarkedFilesThatNoWriterHolds) {
  ScratchFolder scratch;
  const std::string report = scratch.Write("reg1_dat.dat", "report");
  const std::set<std::string> userFiles = {".reg1_dat.dat.backup",
                                           ".reg1_dat.dat.june25",
                                           ".reg1_dat.dat.abc123",
                                           ".reg1_dat.dat~regfit-partial-",
                                           ".reg1_dat.dat~regfit-partial-ABCDEFGHIJKL",
                                           ".reg1_dat.dat~regfit-partial-abcdefghijklm"};
  for (const std::string& name : userFiles) scratch.Write(name, "user's copy");
  // A killed run's file: marked, unheld.
  scratch.Write(".reg1_dat.dat~regfit-partial-0123456789ab", "left");
  // A live writer's file: marked and held.
  std::string liveName;
  const int live = CreateReplacement(report, liveName);

  RemoveLeftReplacements(report);

  std::set<std::string> expected = userFiles;
  expected.insert("reg1_dat.dat");
  expected.insert(fs::path(liveName).filename());
  EXPECT_EQ(Names(scratch.Folder()), expected);
  for (const std::string& name : userFiles) EXPECT_EQ(scratch.Read(name), "user's copy");
  ::close(live);
  RemoveLeftReplacements(report);
  EXPECT_FALSE(fs::exists(liveName));
}

}  // namespace
