#include <gtest/gtest.h>

#include <string>

#include "runerrors.h"
#include "scratchfolder.h"
#include "textfile.h"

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

TEST(TextFileWriter, AFullDiskIsReportedAtClose) {
  TextFileWriter out("/dev/full");
  out.WriteText("some text");
  try {
    out.Close();
    FAIL() << "no error from a full disk";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), 101);
    EXPECT_EQ(ErrorBoxText(e.what()), "Disk full.");
  }
}

TEST(TextFileWriter, AFullDiskIsReportedOnceManyLinesWait) {
  TextFileWriter out("/dev/full");
  std::string block(1 << 12, 'x');
  EXPECT_THROW(
      for (int i = 0; i < 64; ++i) {
        out.WriteText(block);
        out.EndLine();
      },
      InputOutputError);
}

TEST(TextFileWriter, TheDestructorOfAFailedFileDoesNotThrow) {
  EXPECT_NO_THROW({
    TextFileWriter out("/dev/full");
    out.WriteText("never stored");
  });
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
