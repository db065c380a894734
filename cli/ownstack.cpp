// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownstack.h"

#include <pthread.h>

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

}  // namespace

int RunWithOwnStack(const std::function<int()>& work) {
  Job job;
  job.work = &work;
  pthread_t thread;
  if (!StartThread(thread, job)) return work();
  ::pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return job.status;
}
