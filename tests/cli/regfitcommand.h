// Runs the built regfit in a scratch folder of its own for each test and
// collects its exit status and output.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class RegfitCommand : public ::testing::Test {
 protected:
  explicit RegfitCommand(std::string subcommand) : subcommand_(std::move(subcommand)) {}

  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("regfit-" + subcommand_ + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  void WriteFile(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs regfit SUBCOMMAND with the arguments (shell syntax), in the scratch folder.
  Outcome Run(const std::string& arguments) const {
    const std::string command = "cd '" + dir_.string() + "' && '" REGFIT_PATH "' " + subcommand_ +
                                " " + arguments + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile("stdout.txt"), ReadFile("stderr.txt")};
  }

  // A file's lines with the line feed that regfit prints for each.
  static std::string AsPrinted(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
  }

 private:
  std::string subcommand_;
  std::filesystem::path dir_;
};
