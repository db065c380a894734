// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheckmap.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// The window each thread is visiting, for the bus-error handler, which runs
// in the thread whose read faulted.
thread_local sigjmp_buf* activeJump = nullptr;
thread_local const unsigned char* windowBegin = nullptr;
thread_local const unsigned char* windowEnd = nullptr;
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
bool VisitGuarded(const unsigned char* bytes, size_t count, const std::function<bool()>& visit,
                  bool& goOn) {
  sigjmp_buf jump;
  if (sigsetjmp(jump, 1) != 0) {
    activeJump = nullptr;
    return false;
  }
  windowBegin = bytes;
  windowEnd = bytes + count;
  activeJump = &jump;
  goOn = visit();
  activeJump = nullptr;
  return true;
}

off_t VisitPart(int fd, size_t part, MappedPart range, const WindowVisitor& visit) {
  off_t offset = range.begin;
  while (offset < range.end) {
    const auto count = static_cast<size_t>(std::min<off_t>(kCheckWindowBytes, range.end - offset));
    void* window = mmap(nullptr, count, PROT_READ, MAP_PRIVATE, fd, offset);
    if (window == MAP_FAILED) break;
    madvise(window, count, MADV_SEQUENTIAL);
    const auto* bytes = static_cast<const unsigned char*>(window);
    bool goOn = true;
    const auto visitWindow = [&] { return visit(part, offset, bytes, count); };
    const bool whole = VisitGuarded(bytes, count, visitWindow, goOn);
    munmap(window, count);
    if (!whole) break;
    offset += static_cast<off_t>(count);
    if (!goOn) break;
  }
  return offset;
}

}  // namespace

std::vector<off_t> VisitMappedParts(int fd, const std::vector<MappedPart>& parts,
                                    const WindowVisitor& visit) {
  std::vector<off_t> reached(parts.size());
  if (parts.empty()) return reached;
  BusErrorGuard guard;
  std::vector<std::jthread> others;
  for (size_t k = 1; k < parts.size(); ++k) {
    try {
      others.emplace_back([&, k] { reached[k] = VisitPart(fd, k, parts[k], visit); });
    } catch (const std::system_error&) {
      // No thread to spare: the part is visited here, only later.
      reached[k] = VisitPart(fd, k, parts[k], visit);
    }
  }
  reached[0] = VisitPart(fd, 0, parts[0], visit);
  others.clear();
  return reached;
}
