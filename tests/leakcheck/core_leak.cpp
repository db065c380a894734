// SPDX-License-Identifier: GPL-3.0-or-later
// Loses a block that nothing frees, as a forgotten delete would.

namespace {
// Volatile so that the compiler keeps the allocation.
int* volatile lost = nullptr;
}  // namespace

int main() {
  lost = new int[1000];
  lost[0] = 1;
  lost = nullptr;
  return 0;
}
