// SPDX-License-Identifier: GPL-3.0-or-later
// The window programs run in the user's locale; so do these tests, so that
// a run under another locale shows that the files keep their ".".
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
