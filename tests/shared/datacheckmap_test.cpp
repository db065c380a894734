// SPDX-License-Identifier: GPL-3.0-or-later
#include "datacheckmap.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "scratchfolder.h"

namespace {

// A file whose window k is filled with the letter 'a' + k.
class MappedWindows : public testing::Test {
 protected:
  void Open(size_t windows, size_t extraBytes) {
    std::string bytes;
    for (size_t k = 0; k < windows; ++k) bytes += std::string(kCheckWindowBytes, 'a' + k);
    bytes += std::string(extraBytes, 'a' + windows);
    path_ = scratch_.Write("d.dat", bytes);
    size_ = static_cast<off_t>(bytes.size());
    fd_ = ::open(path_.c_str(), O_RDONLY);
    ASSERT_GE(fd_, 0);
  }
  void TearDown() override {
    if (fd_ >= 0) ::close(fd_);
  }

  ScratchFolder scratch_;
  std::string path_;
  off_t size_ = 0;
  int fd_ = -1;
};

struct Seen {
  unsigned char first;
  unsigned char last;
  size_t count;
  bool operator==(const Seen&) const = default;
};

TEST_F(MappedWindows, VisitsEachWindowInOrder) {
  Open(2, 5);
  std::vector<Seen> seen;
  const off_t end = VisitMappedWindows(fd_, size_, [&](const unsigned char* bytes, size_t count) {
    seen.push_back({bytes[0], bytes[count - 1], count});
    return true;
  });
  EXPECT_EQ(end, size_);
  const std::vector<Seen> expected = {
      {'a', 'a', kCheckWindowBytes}, {'b', 'b', kCheckWindowBytes}, {'c', 'c', 5}};
  EXPECT_EQ(seen, expected);
}

TEST_F(MappedWindows, StopsWhenTheVisitorSaysSo) {
  Open(3, 0);
  int visits = 0;
  const off_t end = VisitMappedWindows(fd_, size_, [&](const unsigned char*, size_t) {
    ++visits;
    return false;
  });
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(end, static_cast<off_t>(kCheckWindowBytes));
}

TEST_F(MappedWindows, NothingToVisit) {
  Open(0, 0);
  EXPECT_EQ(VisitMappedWindows(fd_, 0,
                               [](const unsigned char*, size_t) {
                                 ADD_FAILURE();
                                 return true;
                               }),
            0);
}

// The pages of a window beyond the file's new end cannot be read: the visit
// ends with the last whole window, and the process's own bus-error handling
// is back in place afterwards.
TEST_F(MappedWindows, AFileCutShortUnderTheVisit) {
  Open(3, 0);
  struct sigaction before = {};
  sigaction(SIGBUS, nullptr, &before);
  int visits = 0;
  const off_t end = VisitMappedWindows(fd_, size_, [&](const unsigned char* bytes, size_t count) {
    if (++visits == 2) {
      EXPECT_EQ(::truncate(path_.c_str(), kCheckWindowBytes + 100), 0);
      const volatile unsigned char* last = bytes + count - 1;
      static_cast<void>(*last);
      ADD_FAILURE() << "read past the end of the file";
    }
    return true;
  });
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(end, static_cast<off_t>(kCheckWindowBytes));
  struct sigaction after = {};
  sigaction(SIGBUS, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
