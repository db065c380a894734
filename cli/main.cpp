// SPDX-License-Identifier: GPL-3.0-or-later
// regfit: the polynomial and multiple regression cores without a window.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>

#include "cli/commands.h"
#include "cli/ownstack.h"
#include "cli/stdoutbuffer.h"
#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"

namespace {

// A standard descriptor that the caller left closed is held by /dev/null,
// opened in the direction that makes its use fail as on a closed one
// (EBADF). Otherwise the next file opened would take its number, and
// output meant for the closed descriptor would go into that file.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

// Every exception is caught in main, so std::terminate is reached only when
// an exception cannot even be created for want of memory. The message is
// written without allocating anything.
[[noreturn]] void ExitOutOfMemory() {
  static const char kText[] =
      "Out of memory.\nMemoria calculatorului nu ajunge pentru aceasta operatie.\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kText, sizeof kText - 1);
  ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(ExitOutOfMemory);
  HoldClosedStandardDescriptors();
  IgnoreFileSizeSignal();
  StdoutBuffer out;
  int status;
  try {
    const Args args(argv + 1, argv + argc);
    status = RunWithOwnStack([&] { return RunCommandLine(args); });
  } catch (const std::exception& e) {
    status = ReportRunError(e);
  }
  if (const int err = out.Flush()) {
    const std::string detail = "Iesirea standard nu a putut fi scrisa.";
    std::cerr << ErrorBoxMessage(InputOutputError::Unlisted(err, detail)) << "\n";
    return 1;
  }
  return status;
}
