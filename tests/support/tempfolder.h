// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary folders for the tests: a fresh folder that goes with everything
// in it, and one that is also the current folder while it lives (the fits
// and the windows write their files into the current folder).
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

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

  // Writes the bytes exactly as given and returns the file's path; a file
  // that cannot be written ends the test, which would otherwise go on
  // without its data.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream file(Path(name), std::ios::binary);
    if (!(file << bytes).flush()) {
      throw std::system_error(errno, std::generic_category(), "cannot write " + Path(name));
    }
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

// A folder made the current one for as long as the object lives; the one
// before comes back after.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A scratch folder that is the current folder while it lives; the one
// before comes back before the folder goes.
class CurrentScratchFolder : public ScratchFolder {
 public:
  explicit CurrentScratchFolder(const std::string& prefix = "regtests")
      : ScratchFolder(prefix), current_(Folder()) {}

 private:
  CurrentFolder current_;
};
