// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ownstack.h"

#include <pthread.h>
#include <sys/resource.h>

#include <cstddef>
#include <exception>

namespace {

// The usual size of a program's main stack, far more than the commands use.
constexpr size_t kStackBytes = size_t{8} << 20;

struct Job {
  const std::function<int()>* work = nullptr;
  int status = 0;
  std::exception_ptr error;
};

void* RunJob(void* argument) {
  Job& job = *static_cast<Job*>(argument);
  try {
    job.status = (*job.work)();
  } catch (...) {
    job.error = std::current_exception();
  }
  return nullptr;
}

bool StartThread(pthread_t& thread, Job& job) {
  pthread_attr_t attributes;
  if (::pthread_attr_init(&attributes) != 0) return false;
  const bool started = ::pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
                       ::pthread_create(&thread, &attributes, RunJob, &job) == 0;
  ::pthread_attr_destroy(&attributes);
  return started;
}

// The main stack may grow to the limit the caller set (ulimit -s, usually
// 8 MB), of which the arguments and environment take at most a quarter.
// The deepest runs (multi of 20 inputs of 64-character numbers with --json,
// --diagnostics and --report) need under 96 KB of it, so at or above the
// thread's size a thread of its own gains nothing; starting one, with its
// stack and memory arena, and waiting for it to be scheduled cost a plain
// regfit poly 0.1-0.3 ms, more on a busy machine.
bool MainStackSuffices() {
  rlimit limit{};
  return ::getrlimit(RLIMIT_STACK, &limit) == 0 &&
         (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kStackBytes);
}

}  // namespace

int RunWithOwnStack(const std::function<int()>& work) {
  if (MainStackSuffices()) return work();
  Job job;
  job.work = &work;
  pthread_t thread;
  if (!StartThread(thread, job)) return work();
  ::pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return job.status;
}
