// SPDX-License-Identifier: GPL-3.0-or-later
// The new files of the writers: the report files of one run take their
// names together, on the run's commit, or not at all; a run killed between
// the renames is undone by the next one; and the cleanup of what killed
// runs left takes only marked files that no live writer holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "shared/base/runerrors.h"
#include "shared/io/filereplace.h"
#include "shared/io/replacementgroup.h"
#include "shared/io/replacementrecord.h"
#include "shared/io/textfile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/scratchfolder.h"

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

// The scratch folder, open as a run holds it.
class OpenFolder {
 public:
  explicit OpenFolder(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

struct GroupCase {
  const char* name;
  int reportLines;  // lines of 100 characters
  int tableLines;
  bool replaced;
};

// Under a limit of 4000 bytes: 100 lines do not fit, 10 do.
const GroupCase kGroupCases[] = {
    {"both fit", 10, 10, true},
    {"the table fails", 10, 100, false},
    {"the report fails", 100, 10, false},
};

TEST(ReplacementGroup, TheFilesOfARunTakeTheirNamesTogetherOrNotAtAll) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    const OpenFolder folder(scratch.Folder());
    const std::string report = scratch.Write("reg1_dat.dat", "old report\r\n");
    const std::string table = scratch.Write("reg2_dat.dat", "old table\r\n");
    const std::string line(98, 'x');
    bool failed = false;
    {
      const FileSizeLimit limit(4000);
      ReplacementGroup group(folder.fd(), {report, table});
      try {
        WriteLines(report, line, c.reportLines);
        WriteLines(table, line, c.tableLines);
        // Complete, but not in place before the run says so.
        EXPECT_EQ(scratch.Read("reg1_dat.dat"), "old report\r\n");
        group.Commit();
      } catch (const InputOutputError& e) {
        failed = true;
        EXPECT_EQ(ErrorBoxMessage(e),
                  "I/O error 27.\nFisierul ar depasi marimea maxima de fisier (ulimit -f) "
                  "permisa programului.");
      }
    }
    EXPECT_EQ(failed, !c.replaced);
    EXPECT_EQ(scratch.Read("reg1_dat.dat").size(),
              c.replaced ? 100u * c.reportLines : std::string("old report\r\n").size());
    EXPECT_EQ(scratch.Read("reg2_dat.dat").size(),
              c.replaced ? 100u * c.tableLines : std::string("old table\r\n").size());
    EXPECT_EQ(Names(scratch.Folder()), (std::set<std::string>{"reg1_dat.dat", "reg2_dat.dat"}));
  }
}

// A run that ends without its commit, by an error of its own (a zero
// reading) or of a writer that never got its file, keeps the earlier pair.
TEST(ReplacementGroup, ARunEndedByAnyErrorKeepsTheEarlierFiles) {
  ScratchFolder scratch;
  const OpenFolder folder(scratch.Folder());
  const std::string report = scratch.Write("regdat1.dat", "old 1\r\n");
  const std::string table = scratch.Write("regdat2.dat", "old 2\r\n");
  try {
    ReplacementGroup group(folder.fd(), {report, table});
    WriteLines(report, "report", 1);
    TextFileWriter out(table);
    out.WriteText("row 1");
    out.EndLine();
    throw ZeroDivideError();
  } catch (const ZeroDivideError&) {
  }
  fs::create_directory(scratch.Path("sub"));
  fs::create_directory(scratch.Path("regdat2.dat.d"));
  try {
    ReplacementGroup group(folder.fd(), {report, scratch.Path("regdat2.dat.d")});
    WriteLines(report, "report", 1);
    TextFileWriter out(scratch.Path("regdat2.dat.d"));
    ADD_FAILURE() << "a folder under the second name was not refused";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(ErrorBoxMessage(e), "File access denied.\nEste un director, nu un fisier.");
  }
  EXPECT_EQ(scratch.Read("regdat1.dat"), "old 1\r\n");
  EXPECT_EQ(scratch.Read("regdat2.dat"), "old 2\r\n");
  EXPECT_EQ(Names(scratch.Folder()),
            (std::set<std::string>{"regdat1.dat", "regdat2.dat", "sub", "regdat2.dat.d"}));
}

// The second rename fails (a folder took the table's name after its new
// file was written): the first report goes back, byte for byte, and so do
// reports that did not exist.
TEST(ReplacementGroup, ASecondRenameThatFailsPutsTheFirstBack) {
  for (const bool hadReport : {true, false}) {
    SCOPED_TRACE(hadReport ? "an earlier report" : "no earlier report");
    ScratchFolder scratch;
    const OpenFolder folder(scratch.Folder());
    const std::string report = scratch.Path("reg1_dat.dat");
    if (hadReport) scratch.Write("reg1_dat.dat", "old report\r\n");
    const std::string table = scratch.Path("reg2_dat.dat");
    {
      ReplacementGroup group(folder.fd(), {report, table});
      WriteLines(report, "new report", 1);
      WriteLines(table, "new table", 1);
      fs::create_directories(scratch.Path("reg2_dat.dat/inside"));
      try {
        group.Commit();
        ADD_FAILURE() << "the commit went through";
      } catch (const InputOutputError& e) {
        EXPECT_EQ(e.code(), 5);
      }
    }
    std::set<std::string> expected{"reg2_dat.dat"};
    if (hadReport) expected.insert("reg1_dat.dat");
    EXPECT_EQ(Names(scratch.Folder()), expected);
    if (hadReport) {
      EXPECT_EQ(scratch.Read("reg1_dat.dat"), "old report\r\n");
    }
  }
}

// What a run killed during its commit leaves, at each moment: the record,
// the earlier files' second names, the new files, some of them renamed.
struct KillCase {
  const char* name;
  int renamed;   // how many of the two new files had taken their names
  bool putBack;  // the earlier pair comes back (else the new one stays)
};

const KillCase kKillCases[] = {{"before the first rename", 0, true},
                               {"between the renames", 1, true},
                               {"after both renames", 2, false}};

TEST(RepairInterruptedReplacement, PutsTheEarlierPairBack) {
  for (const KillCase& c : kKillCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    const OpenFolder folder(scratch.Folder());
    const std::string names[2] = {"reg1_dat.dat", "reg2_dat.dat"};
    std::vector<ReplacedFile> files;
    for (int i = 0; i < 2; ++i) {
      scratch.Write(names[i], "old " + names[i]);
      ReplacedFile f{names[i],
                     "." + names[i] + "~regfit-partial-new" + char('a' + i) + "23456789",
                     "." + names[i] + "~regfit-partial-old" + char('a' + i) + "23456789",
                     {}};
      scratch.Write(f.newName, "new " + names[i]);
      fs::create_hard_link(scratch.Path(names[i]), scratch.Path(f.kept));
      files.push_back(f);
    }
    WriteReplacementRecord(folder.fd(), files);
    for (int i = 0; i < c.renamed; ++i) {
      fs::rename(scratch.Path(files[i].newName), scratch.Path(names[i]));
    }
    const std::optional<std::string> notice = RepairInterruptedReplacement(folder.fd());
    if (c.putBack) {
      EXPECT_EQ(notice,
                "O rulare anterioara a fost oprita in timp ce inlocuia fisierele \"reg1_dat.dat\" "
                "si \"reg2_dat.dat\"; fisierele de dinainte au fost puse la loc.");
    } else {
      EXPECT_EQ(notice, std::nullopt);
    }
    EXPECT_EQ(Names(scratch.Folder()), (std::set<std::string>{names[0], names[1]}));
    for (const std::string& name : names) {
      EXPECT_EQ(scratch.Read(name), (c.putBack ? "old " : "new ") + name);
    }
    EXPECT_EQ(RepairInterruptedReplacement(folder.fd()), std::nullopt);
  }
}

TEST(RepairInterruptedReplacement, NamesThePairItCannotRepair) {
  ScratchFolder scratch;
  const OpenFolder folder(scratch.Folder());
  scratch.Write("regdat1.dat", "new");
  scratch.Write(".regdat2.dat~regfit-partial-cccccccccccc", "new");
  // The earlier report's second name is gone (removed by hand); there was
  // no earlier table, and the new one had not taken its name.
  WriteReplacementRecord(folder.fd(),
                         {{"regdat1.dat",
                           ".regdat1.dat~regfit-partial-aaaaaaaaaaaa",
                           ".regdat1.dat~regfit-partial-bbbbbbbbbbbb",
                           {}},
                          {"regdat2.dat", ".regdat2.dat~regfit-partial-cccccccccccc", "", {}}});
  EXPECT_EQ(RepairInterruptedReplacement(folder.fd()),
            "O rulare anterioara a fost oprita in timp ce inlocuia fisierele \"regdat1.dat\" si "
            "\"regdat2.dat\", care nu au putut fi puse la loc si pot fi din rulari diferite.");
  EXPECT_EQ(Names(scratch.Folder()), (std::set<std::string>{"regdat1.dat"}));
}

// Users' copies that look like the new files stay; so does a new file that
// a live writer holds. Only a marked, unheld file left by a killed run goes.
TEST(RemoveLeftReplacements, TakesOnlyMarkedFilesThatNoWriterHolds) {
  ScratchFolder scratch;
  const OpenFolder folder(scratch.Folder());
  scratch.Write("reg1_dat.dat", "report");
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
  const int live = CreateReplacement(folder.fd(), "reg1_dat.dat", liveName);

  RemoveLeftReplacements(folder.fd(), "reg1_dat.dat");

  std::set<std::string> expected = userFiles;
  expected.insert("reg1_dat.dat");
  expected.insert(liveName);
  EXPECT_EQ(Names(scratch.Folder()), expected);
  for (const std::string& name : userFiles) EXPECT_EQ(scratch.Read(name), "user's copy");
  ::close(live);
  RemoveLeftReplacements(folder.fd(), "reg1_dat.dat");
  EXPECT_FALSE(fs::exists(scratch.Path(liveName)));
}

}  // namespace
