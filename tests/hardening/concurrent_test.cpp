// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that share an output folder: two at once never mix their files and
// each prints its own report; a run killed while writing leaves the
// earlier files whole, and the next run clears away what it left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tests/hardening/runs.h"
#include "tests/support/heldfolder.h"
#include "tests/support/regfitruns.h"
#include "tests/support/scratchfolder.h"

namespace {

namespace fs = std::filesystem;

// Other points and another table than the good ones, so that each report
// shows whose it is.
const std::string kOtherPoints = "1 2\n2 2.5\n3 6\n4 7\n5 12\n6 13\n";
const std::string kOtherTable = "2 1 3\n4 3 1\n5 5 2\n7 4 8\n9 8 3\n11 2 2\n";

struct Command {
  const char* name;
  std::string arguments;  // before the output folder and the data file
  const char* files[2];   // the report files it writes
  const char* data[2];    // two data sets with different reports
};

const Command kCommands[] = {{"poly",
                              "poly --degree 2",
                              {kPolyReportFile, kPolyTableFile},
                              {"points_a.txt", "points_b.txt"}},
                             {"multi",
                              "multi --output 2 --inputs 1,3",
                              {kMultiReportFile, kMultiTableFile},
                              {"table_a.txt", "table_b.txt"}}};

// What a run prints and the files it leaves.
struct RunResult {
  std::string printed;
  std::array<std::string, 2> files;
};

class SharedFolderTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFile("points_a.txt", kGoodPoints);
    WriteFile("points_b.txt", kOtherPoints);
    WriteFile("table_a.txt", kGoodTable);
    WriteFile("table_b.txt", kOtherTable);
    InMemory(shared_, "shared");
    fs::create_directory("printed");
  }

  // A run that has a folder to itself.
  static RunResult Alone(const Command& c, const std::string& data) {
    fs::remove_all("alone");
    fs::create_directory("alone");
    const RegfitOutcome r = RunRegfitLine("regfit " + c.arguments + " --out-dir alone " + data);
    EXPECT_EQ(r.status, 0) << r.err;
    return {r.out,
            {ReadFile("alone/" + std::string(c.files[0])),
             ReadFile("alone/" + std::string(c.files[1]))}};
  }

  static std::string Shared(const char* file) { return ReadFile("shared/" + std::string(file)); }

  // A folder on a memory file system where there is one, reached here as
  // NAME: on a disk the syncs of hundreds of runs would take most of the
  // suite's time.
  static void InMemory(std::optional<ScratchFolder>& memory, const std::string& name) {
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    if (fs::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    memory.emplace(name);
    previous != nullptr ? ::setenv("TMPDIR", kept.c_str(), 1) : ::unsetenv("TMPDIR");
    fs::create_directory_symlink(memory->Folder(), name);
  }

  // What the runs printed on stderr, less the line a run prints after a
  // second of waiting for the folder, which a loaded machine may well take.
  static std::string ErrorsBesidesWaiting(const std::string& printed) {
    const std::string waiting =
        "waiting for another run in " + (fs::current_path() / "shared").string() + "\n";
    std::string rest;
    std::size_t from = 0;
    while (from < printed.size()) {
      std::size_t end = printed.find('\n', from);
      end = end == std::string::npos ? printed.size() : end + 1;
      const std::string line = printed.substr(from, end - from);
      if (line != waiting) rest += line;
      from = end;
    }
    return rest;
  }

  std::optional<ScratchFolder> shared_;

  // Rounds of four runs at once into one folder; prelude comes first in the
  // script (it may define how regfit runs).
  static void RunsAtOnce(const std::string& prelude);
  // Rounds of sixteen runs at once between bash's before and after.
  static void SiblingsTakeTurns(const std::string& before, const std::string& after);
};

constexpr int kRounds = 100;

TEST_F(SharedFolderTest, RunsAtOnceEachPrintTheirOwnReport) {
  RunsAtOnce("");
}

// The same as an ordinary user, whose rights the folder lock must not need
// beyond reading and writing the folder.
TEST_F(SharedFolderTest, RunsAtOnceAsAnOrdinaryUserEachPrintTheirOwnReport) {
  if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) {
    GTEST_SKIP() << "runs as an ordinary user need root and setpriv; not tried";
  }
  for (const char* folder : {".", "shared", "printed"}) fs::permissions(folder, fs::perms::all);
  fs::permissions(fs::current_path().parent_path(), fs::perms::others_exec, fs::perm_options::add);
  RunsAtOnce("regfit() { setpriv --reuid=nobody --regid=nogroup --clear-groups '" REGFIT_PATH
             "' \"$@\"; }\n");
}

void SharedFolderTest::RunsAtOnce(const std::string& prelude) {
  RunResult alone[2][2];
  std::string round;
  for (int c = 0; c < 2; ++c) {
    for (int d = 0; d < 2; ++d) {
      alone[c][d] = Alone(kCommands[c], kCommands[c].data[d]);
      round += "regfit " + kCommands[c].arguments + " --out-dir shared " + kCommands[c].data[d] +
               " >printed/" + kCommands[c].name + char('0' + d) + ".$1 &\n";
    }
    ASSERT_NE(alone[c][0].printed, alone[c][1].printed);
  }
  // Four runs at once in each round: both data sets through both commands.
  // Each round has a watchdog of its own: a loaded machine takes long over
  // all of them, and only a run that waits forever should fail the test.
  for (int i = 1; i <= kRounds; ++i) {
    std::string script = prelude;
    script.append("set -- ").append(std::to_string(i)).append("\n").append(round).append("wait");
    const RegfitOutcome r = RunRegfitLine(script);
    ASSERT_FALSE(r.hung) << "round " << i;
    ASSERT_EQ(ErrorsBesidesWaiting(r.err), "") << "round " << i;
  }
  for (int c = 0; c < 2; ++c) {
    for (int d = 0; d < 2; ++d) {
      int others = 0;
      for (int i = 1; i <= kRounds; ++i) {
        const std::string printed =
            "printed/" + std::string(kCommands[c].name) + char('0' + d) + "." + std::to_string(i);
        if (ReadFile(printed) != alone[c][d].printed) ++others;
      }
      EXPECT_EQ(others, 0) << kCommands[c].name << " " << kCommands[c].data[d] << ": of " << kRounds
                           << " runs";
    }
    // The files left are the whole pair of one of the runs.
    const std::string left[2] = {Shared(kCommands[c].files[0]), Shared(kCommands[c].files[1])};
    const bool fromA = left[0] == alone[c][0].files[0] && left[1] == alone[c][0].files[1];
    const bool fromB = left[0] == alone[c][1].files[0] && left[1] == alone[c][1].files[1];
    EXPECT_TRUE(fromA || fromB) << kCommands[c].name;
  }
}

// Sixteen runs started together by one script, which either holds a flock
// of the folder for all of them or keeps the folder open for them to
// inherit: they still take turns among themselves, so every one prints its
// own report and each round leaves the pair of one run.
constexpr int kSiblings = 16;
constexpr int kSiblingRounds = 100;

void SharedFolderTest::SiblingsTakeTurns(const std::string& before, const std::string& after) {
  std::optional<ScratchFolder> memory;
  InMemory(memory, "siblings");

  const Command& poly = kCommands[0];
  std::string runs;
  for (int i = 0; i < kSiblings; ++i) {
    runs += "'" REGFIT_PATH "' " + std::string(poly.arguments) + " --out-dir siblings " +
            poly.data[i % 2] + " >printed/" + std::to_string(i) + " & ";
  }
  const std::string script = before + runs + "wait" + after;
  RunResult alone[2];
  for (int d = 0; d < 2; ++d) alone[d] = Alone(poly, poly.data[d]);
  int mixed = 0;
  int others = 0;
  for (int round = 0; round < kSiblingRounds; ++round) {
    const RegfitOutcome r = RunRegfitLine(script);
    ASSERT_FALSE(r.hung);
    // A run may wait long enough to say so; it says nothing else.
    std::istringstream said(r.err);
    for (std::string line; std::getline(said, line);) {
      ASSERT_TRUE(line.starts_with("waiting for another run in ")) << line;
    }
    for (int i = 0; i < kSiblings; ++i) {
      if (ReadFile("printed/" + std::to_string(i)) != alone[i % 2].printed) {
        ++others;
      }
    }
    const std::string left[2] = {ReadFile("siblings/" + std::string(poly.files[0])),
                                 ReadFile("siblings/" + std::string(poly.files[1]))};
    const bool fromA = left[0] == alone[0].files[0] && left[1] == alone[0].files[1];
    const bool fromB = left[0] == alone[1].files[0] && left[1] == alone[1].files[1];
    if (!fromA && !fromB) ++mixed;
  }
  EXPECT_EQ(others, 0) << "runs that printed another's report, of " << kSiblings * kSiblingRounds;
  EXPECT_EQ(mixed, 0) << "mixed pairs, of " << kSiblingRounds << " rounds";
}

TEST_F(SharedFolderTest, SiblingsUnderOneFlockOfTheFolderTakeTurns) {
  SiblingsTakeTurns("flock siblings bash -c \"", "\"");
}

TEST_F(SharedFolderTest, SiblingsOfAParentThatKeepsTheFolderOpenTakeTurns) {
  SiblingsTakeTurns("exec 9<siblings; ", "");
}

std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The folder is swapped for a link to another one while a run waits for
// it: the run writes into the folder it locked and reads back from there,
// so it prints its own report, and the other folder's pair stays as it was.
TEST_F(SharedFolderTest, AFolderSwappedForALinkDuringTheWaitIsNeitherWrittenNorReadBack) {
  const Command& poly = kCommands[0];
  const RunResult own = Alone(poly, poly.data[0]);
  fs::create_directory("elsewhere");
  ASSERT_EQ(
      RunRegfitLine("regfit " + poly.arguments + " --out-dir elsewhere " + poly.data[1]).status, 0);
  const std::string elsewhere[2] = {ReadFile("elsewhere/" + std::string(poly.files[0])),
                                    ReadFile("elsewhere/" + std::string(poly.files[1]))};
  std::optional<HeldFolder> other(std::in_place, "shared");
  ASSERT_TRUE(other->Held());
  RegfitOutcome swapped;
  std::thread run([&] {
    swapped =
        RunRegfitLine("regfit " + poly.arguments + " --out-dir shared " + poly.data[0] +
                      " 2>printed/waiting &\n"
                      "until grep -q waiting printed/waiting; do sleep 0.05; done\n"
                      "mv shared shared.locked && ln -s elsewhere shared && touch printed/swap\n"
                      "wait");
  });
  for (int i = 0; i < 1200 && !fs::exists("printed/swap"); ++i) ::usleep(50000);
  other.reset();
  run.join();
  ASSERT_FALSE(swapped.hung);
  EXPECT_EQ(swapped.out, own.printed);
  EXPECT_EQ(ReadFile("shared.locked/" + std::string(poly.files[0])), own.files[0]);
  EXPECT_EQ(ReadFile("shared.locked/" + std::string(poly.files[1])), own.files[1]);
  EXPECT_EQ(ReadFile("elsewhere/" + std::string(poly.files[0])), elsewhere[0]);
  EXPECT_EQ(ReadFile("elsewhere/" + std::string(poly.files[1])), elsewhere[1]);
}

// The lock file made by one run and removed by it as it unlocks, each just
// before this run looks (twice): the run opens it again and waits for the
// holder, instead of going on without the lock.
TEST_F(SharedFolderTest, ALockFileGoneBetweenTheTriesIsOpenedAgain) {
  const HeldFolder other("shared");
  ASSERT_TRUE(other.Held());
  const RegfitOutcome r = RunRegfitLine(RegfitLineFailing(
      "lockgone 2", kCommands[0].arguments + " --lock-timeout 1 --out-dir shared points_a.txt"));
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE((r.out + r.err).find("Alta rulare foloseste folderul"), std::string::npos)
      << r.out << r.err;
  EXPECT_FALSE(fs::exists("shared/" + std::string(kPolyReportFile)));
}

TEST_F(SharedFolderTest, KilledRunsLeaveTheEarlierFilesWhole) {
  std::string points;
  for (int i = 1; i <= 100; ++i) {
    points += std::to_string(i) + " " + std::to_string(i * i % 37 + 1) + "\n";
  }
  WriteFile("many.txt", points);
  const std::string arguments = "poly --degree 5 --out-dir shared many.txt";
  ASSERT_EQ(RunRegfitLine("regfit " + arguments).status, 0);
  const std::string report = ReadFile("shared/" + std::string(kPolyReportFile));
  const std::string table = ReadFile("shared/" + std::string(kPolyTableFile));
  ASSERT_FALSE(report.empty());
  ASSERT_FALSE(table.empty());
  // Kills at moments spread over the run, from before it opens anything to
  // after it has finished.
  int killed = 0;
  for (int i = 0; i < 200; ++i) {
    const int pid = StartRegfit({"poly", "--degree", "5", "--out-dir", "shared", "many.txt"});
    ::usleep(static_cast<useconds_t>(i * 20));
    ::kill(pid, SIGKILL);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    if (WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL) ++killed;
    ASSERT_EQ(ReadFile("shared/" + std::string(kPolyReportFile)), report) << "kill " << i;
    ASSERT_EQ(ReadFile("shared/" + std::string(kPolyTableFile)), table) << "kill " << i;
  }
  EXPECT_GT(killed, 0);
  ASSERT_EQ(RunRegfitLine("regfit " + arguments).status, 0);
  const std::set<std::string> left = {kPolyReportFile, kPolyTableFile};
  EXPECT_EQ(FolderEntries("shared"), left);
}

}  // namespace
