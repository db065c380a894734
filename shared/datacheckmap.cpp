// SPDX-License-Identifier: GPL-3.0-or-later
#include "datacheckmap.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>

#include <algorithm>

namespace {

// The window being visited, for the bus-error handler.
sigjmp_buf* activeJump = nullptr;
const unsigned char* windowBegin = nullptr;
const unsigned char* windowEnd = nullptr;
struct sigaction previousAction;

// A page of the window beyond the file's new end: leave the visit. Any other
// bus error goes to the handler that was in place before.
void OnBusError(int signal, siginfo_t* info, void*) {
  const auto* at = static_cast<const unsigned char*>(info->si_addr);
  if (activeJump != nullptr && at >= windowBegin && at < windowEnd) siglongjmp(*activeJump, 1);
  sigaction(signal, &previousAction, nullptr);
  // A fault happens again when the instruction is retried; a sent signal does not.
  if (info->si_code <= 0) raise(signal);
}

class BusErrorGuard {
 public:
  BusErrorGuard() {
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previousAction);
  }
  ~BusErrorGuard() { sigaction(SIGBUS, &previousAction, nullptr); }
  BusErrorGuard(const BusErrorGuard&) = delete;
  BusErrorGuard& operator=(const BusErrorGuard&) = delete;
};

// False when the file shrank while the window was being visited.
bool VisitGuarded(const unsigned char* bytes, size_t count, const WindowVisitor& visit,
                  bool& goOn) {
  sigjmp_buf jump;
  if (sigsetjmp(jump, 1) != 0) {
    activeJump = nullptr;
    return false;
  }
  windowBegin = bytes;
  windowEnd = bytes + count;
  activeJump = &jump;
  goOn = visit(bytes, count);
  activeJump = nullptr;
  return true;
}

}  // namespace

off_t VisitMappedWindows(int fd, off_t size, const WindowVisitor& visit) {
  if (size <= 0) return 0;
  BusErrorGuard guard;
  off_t offset = 0;
  while (offset < size) {
    const auto count = static_cast<size_t>(std::min<off_t>(kCheckWindowBytes, size - offset));
    void* window = mmap(nullptr, count, PROT_READ, MAP_PRIVATE, fd, offset);
    if (window == MAP_FAILED) break;
    madvise(window, count, MADV_SEQUENTIAL);
    bool goOn = true;
    const bool whole = VisitGuarded(static_cast<const unsigned char*>(window), count, visit, goOn);
    munmap(window, count);
    if (!whole) break;
    offset += static_cast<off_t>(count);
    if (!goOn) break;
  }
  return offset;
}
