// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "shared/base/runerrors.h"
#include "shared/io/textfile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/scratchfolder.h"

namespace {

TEST(TextFileWriter, WritesEachFormAndEndsLinesWithCrLf) {
  ScratchFolder scratch;
  TextFileWriter out(scratch.Path("out.txt"));
  out.WriteText("x", 3);
  out.WriteInteger(7, 2);
  out.WriteInteger(-5);
  out.EndLine();
  out.WriteRealWidth(1.5, 16);
  out.WriteReal(1.5);
  out.WriteFixed(-0.5, 8, 2);
  out.EndLine();
  out.EndLine();
  out.Close();
  EXPECT_EQ(scratch.Read("out.txt"),
            "  x 7-5\r\n 1.5000000E+0000 1.50000000000000E+0000   -0.50\r\n\r\n");
}

TEST(TextFileWriter, EmptiesAnExistingFile) {
  ScratchFolder scratch;
  scratch.Write("out.txt", "old text that is longer");
  TextFileWriter out(scratch.Path("out.txt"));
  out.WriteText("new");
  out.Close();
  EXPECT_EQ(scratch.Read("out.txt"), "new");
}

TEST(TextFileWriter, TheDestructorStoresWhatWasWrittenBeforeAnError) {
  ScratchFolder scratch;
  try {
    TextFileWriter out(scratch.Path("out.txt"));
    out.WriteInteger(1);
    out.EndLine();
    throw ZeroDivideError();
  } catch (const ZeroDivideError&) {
  }
  EXPECT_EQ(scratch.Read("out.txt"), "1\r\n");
  // The file can be created again at once.
  TextFileWriter again(scratch.Path("out.txt"));
  again.Close();
  EXPECT_EQ(scratch.Read("out.txt"), "");
}

TEST(TextFileWriter, AFailedWriteIsReportedAtClose) {
  ScratchFolder scratch;
  const FileSizeLimit limit(4);
  TextFileWriter out(scratch.Path("out.txt"));
  out.WriteText("some text");
  try {
    out.Close();
    FAIL() << "no error from a failed write";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), EFBIG);
    EXPECT_EQ(ErrorBoxMessage(e),
              "I/O error 27.\nFisierul ar depasi marimea maxima de fisier (ulimit -f) permisa "
              "programului.");
  }
  EXPECT_EQ(scratch.Read("out.txt"), "");
}

// The write fails in the middle of the third line: the new file is removed
// and the name keeps its earlier file byte for byte, by Close and by the
// destructor alike.
TEST(TextFileWriter, AFailedWriteKeepsTheEarlierFileByteForByte) {
  ScratchFolder scratch;
  const std::string old = "old report\r\nsecond line\r\n";
  const std::string line(4094, 'x');
  for (const bool byClose : {true, false}) {
    SCOPED_TRACE(byClose ? "Close" : "destructor");
    scratch.Write("out.txt", old);
    {
      const FileSizeLimit limit(10000);
      TextFileWriter out(scratch.Path("out.txt"));
      EXPECT_THROW(
          {
            for (int i = 0; i < 64; ++i) {
              out.WriteText(line);
              out.EndLine();
            }
            if (byClose) out.Close();
          },
          InputOutputError);
    }
    EXPECT_EQ(scratch.Read("out.txt"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Folder()), {}), 1);
  }
}

TEST(TextFileWriter, TheDestructorOfAFailedFileDoesNotThrow) {
  ScratchFolder scratch;
  const FileSizeLimit limit(0);
  EXPECT_NO_THROW({
    TextFileWriter out(scratch.Path("out.txt"));
    out.WriteText("never stored");
    out.EndLine();
  });
}

// The new text takes the name as a file of its own: a link under the name is
// replaced, and the file it led to keeps its text; no other file is left.
TEST(TextFileWriter, ReplacesLinksUnderItsName) {
  ScratchFolder scratch;
  const std::string victim = scratch.Write("victim.txt", "keep");
  for (const char* kind : {"symbolic", "hard"}) {
    SCOPED_TRACE(kind);
    const std::filesystem::path out = scratch.Path("out.txt");
    std::filesystem::remove(out);
    if (kind[0] == 's') {
      std::filesystem::create_symlink(victim, out);
    } else {
      std::filesystem::create_hard_link(victim, out);
    }
    TextFileWriter writer(out);
    writer.WriteText("new");
    writer.Close();
    EXPECT_EQ(scratch.Read("victim.txt"), "keep");
    EXPECT_EQ(scratch.Read("out.txt"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(out));
    EXPECT_EQ(std::filesystem::hard_link_count(out), 1u);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path("")), {}), 2);
}

TEST(TextFileWriter, KeepsThePermissionsOfTheFileItReplaces) {
  ScratchFolder scratch;
  const std::string file = scratch.Write("out.txt", "old");
  for (const mode_t mode : {0600, 0640, 0664}) {
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    TextFileWriter out(file);
    out.WriteText("new");
    out.Close();
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode);
  }
}

// A name that stands for a device or a pipe is refused before anything is
// opened, so nothing waits for a reader and nothing is written there.
TEST(TextFileWriter, RefusesSpecialFilesUnderItsName) {
  ScratchFolder scratch;
  const std::string fifo = scratch.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {std::string("/dev/full"), std::string("/dev/null"), fifo}) {
    EXPECT_THROW(TextFileWriter out(name), FileRefusedError) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path("")), {}), 1);
}

TEST(TextFiles, WhatTheWriterWritesTheReaderReadsBack) {
  ScratchFolder scratch;
  const long double values[] = {1.5L, -0.00123L, 123456789.0L, 1.0L / 3, -2.5e-300L, 7e4000L};
  {
    TextFileWriter out(scratch.Path("t.txt"));
    for (long double v : values) {
      out.WriteRealWidth(v, 26);
      out.EndLine();
    }
    out.Close();
  }
  TextFileReader in(scratch.Path("t.txt"));
  for (long double v : values) {
    long double back = in.ReadReal();
    EXPECT_NEAR(static_cast<double>(back / v), 1.0, 1e-17);
    EXPECT_TRUE(in.AtLineEnd());
    in.SkipLine();
  }
  EXPECT_TRUE(in.AtEnd());
}

}  // namespace
