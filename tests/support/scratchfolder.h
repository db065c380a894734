// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders for the tests: a fresh temporary folder that goes with
// everything in it, and a fixture whose tests each run inside one.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "regtests") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    folder_ = pattern;
  }
  ~ScratchFolder() {
    ::chmod(folder_.c_str(), 0700);  // a test may have made it read-only
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  // Writes the bytes exactly as given and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path folder_;
};

// Each test runs in a fresh scratch folder, which becomes the current
// folder (the fits write their files there) and is removed afterwards.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_.Folder());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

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
  std::filesystem::path previous_;
  ScratchFolder scratch_;
};
