// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the command-line timings: the least a dynamically linked C++
// program costs to start, print a line and exit.
#include <iostream>

int main() {
  std::cout << "hello\n";
  return 0;
}
