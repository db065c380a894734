// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheckmap.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/scratchfolder.h"

namespace {

char Letter(size_t k) {
  return static_cast<char>('a' + k);
}

// A file whose window k is filled with the letter 'a' + k.
class MappedWindows : public testing::Test {
 protected:
  void Open(size_t windows, size_t extraBytes) {
    std::string bytes;
    for (size_t k = 0; k < windows; ++k) bytes += std::string(kCheckWindowBytes, Letter(k));
    bytes += std::string(extraBytes, Letter(windows));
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

// One part over the whole file, as the check takes a file of a few windows.
std::vector<MappedPart> Whole(off_t size) {
  return {{0, size}};
}

TEST_F(MappedWindows, VisitsEachWindowInOrder) {
  Open(2, 5);
  std::vector<Seen> seen;
  const auto reached = VisitMappedParts(
      fd_, Whole(size_), [&](size_t, off_t, const unsigned char* bytes, size_t count) {
        seen.push_back({bytes[0], bytes[count - 1], count});
        return true;
      });
  EXPECT_EQ(reached, std::vector<off_t>{size_});
  const std::vector<Seen> expected = {
      {'a', 'a', kCheckWindowBytes}, {'b', 'b', kCheckWindowBytes}, {'c', 'c', 5}};
  EXPECT_EQ(seen, expected);
}

// Each part is visited in order, at its own offsets, whatever the others do.
TEST_F(MappedWindows, VisitsEachPartInOrderAtTheSameTime) {
  Open(5, 7);
  const off_t w = static_cast<off_t>(kCheckWindowBytes);
  const std::vector<MappedPart> parts = {{0, 2 * w}, {2 * w, 3 * w}, {3 * w, size_}};
  std::vector<std::vector<Seen>> seen(parts.size());
  std::vector<std::vector<off_t>> offsets(parts.size());
  const auto reached = VisitMappedParts(
      fd_, parts, [&](size_t part, off_t offset, const unsigned char* bytes, size_t count) {
        seen[part].push_back({bytes[0], bytes[count - 1], count});
        offsets[part].push_back(offset);
        return true;
      });
  EXPECT_EQ(reached, (std::vector<off_t>{2 * w, 3 * w, size_}));
  const size_t n = kCheckWindowBytes;
  EXPECT_EQ(seen[0], (std::vector<Seen>{{'a', 'a', n}, {'b', 'b', n}}));
  EXPECT_EQ(seen[1], (std::vector<Seen>{{'c', 'c', n}}));
  EXPECT_EQ(seen[2], (std::vector<Seen>{{'d', 'd', n}, {'e', 'e', n}, {'f', 'f', 7}}));
  EXPECT_EQ(offsets[2], (std::vector<off_t>{3 * w, 4 * w, 5 * w}));
}

TEST_F(MappedWindows, StopsWhenTheVisitorSaysSo) {
  Open(3, 0);
  int visits = 0;
  const auto reached =
      VisitMappedParts(fd_, Whole(size_), [&](size_t, off_t, const unsigned char*, size_t) {
        ++visits;
        return false;
      });
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(reached, std::vector<off_t>{static_cast<off_t>(kCheckWindowBytes)});
}

TEST_F(MappedWindows, NothingToVisit) {
  Open(0, 0);
  EXPECT_TRUE(VisitMappedParts(fd_, {}, [](size_t, off_t, const unsigned char*, size_t) {
                ADD_FAILURE();
                return true;
              }).empty());
}

// The pages of a window beyond the file's new end cannot be read: the visit
// ends with the last whole window, and the process's own bus-error handling
// is back in place afterwards.
TEST_F(MappedWindows, AFileCutShortUnderTheVisit) {
  Open(3, 0);
  struct sigaction before = {};
  sigaction(SIGBUS, nullptr, &before);
  int visits = 0;
  const auto reached = VisitMappedParts(
      fd_, Whole(size_), [&](size_t, off_t, const unsigned char* bytes, size_t count) {
        if (++visits == 2) {
          EXPECT_EQ(::truncate(path_.c_str(), kCheckWindowBytes + 100), 0);
          const volatile unsigned char* last = bytes + count - 1;
          static_cast<void>(*last);
          ADD_FAILURE() << "read past the end of the file";
        }
        return true;
      });
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(reached, std::vector<off_t>{static_cast<off_t>(kCheckWindowBytes)});
  struct sigaction after = {};
  sigaction(SIGBUS, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// The same in a part visited by a thread of its own: the bus error is
// caught in the thread that read past the end.
TEST_F(MappedWindows, APartCutShortInAThreadOfItsOwn) {
  Open(4, 0);
  const off_t w = static_cast<off_t>(kCheckWindowBytes);
  const std::vector<MappedPart> parts = {{0, 2 * w}, {2 * w, 4 * w}};
  struct sigaction before = {};
  sigaction(SIGBUS, nullptr, &before);
  const auto reached = VisitMappedParts(
      fd_, parts, [&](size_t part, off_t, const unsigned char* bytes, size_t count) {
        if (part == 0) return true;
        EXPECT_EQ(::truncate(path_.c_str(), 2 * w + 100), 0);
        const volatile unsigned char* last = bytes + count - 1;
        static_cast<void>(*last);
        ADD_FAILURE() << "read past the end of the file";
        return true;
      });
  EXPECT_EQ(reached[1], 2 * w);
  struct sigaction after = {};
  sigaction(SIGBUS, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
