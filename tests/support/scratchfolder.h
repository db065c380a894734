// SPDX-License-Identifier: GPL-3.0-or-later
// The GoogleTest fixture whose tests each run in a scratch folder of their
// own (tempfolder.h), which is the current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tempfolder.h"

// Each test runs in a fresh scratch folder, which becomes the current
// folder (the fits write their files there) and is removed afterwards.
class ScratchFolderTest : public ::testing::Test {
 protected:
  const std::filesystem::path& Folder() const { return scratch_.Folder(); }

  static void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The lines of a file written with CR LF line ends; any other line end or
  // text after the last line end fails the test.
  static std::vector<std::string> ReadCrLfLines(const std::string& name) {
    const std::string text = ReadFile(name);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
      EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
    }
    EXPECT_EQ(start, text.size()) << name << ": text after the last line end";
    return lines;
  }

 private:
  CurrentScratchFolder scratch_;
};
