// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/regfitruns.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of a run sit beside the current folder, so that the folder
// holds only what regfit made there.
fs::path RunFile(const std::string& name) {
  const fs::path here = fs::current_path();
  return here.parent_path() / (here.filename().string() + "." + name);
}

int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

[[noreturn]] void ExecRegfit(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(REGFIT_PATH)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::alarm(kRegfitWatchdogSeconds);  // survives exec: SIGALRM ends a run that hangs
  ::execv(REGFIT_PATH, argv.data());
  ::_exit(127);
}

}  // namespace

RegfitOutcome RunRegfitLine(const std::string& line) {
  const fs::path script = RunFile("run.sh");
  const fs::path out = RunFile("out.txt");
  const fs::path err = RunFile("err.txt");
  std::ofstream(script) << "regfit() { '" REGFIT_PATH "' \"$@\"; }\n" << line << "\n";
  const std::string command = "timeout -k 5 " + std::to_string(kRegfitWatchdogSeconds) + " bash '" +
                              script.string() + "' >'" + out.string() + "' 2>'" + err.string() +
                              "'";
  const int status = StatusOf(std::system(command.c_str()));
  RegfitOutcome r{status, ReadAll(out), ReadAll(err), status == 124 || status == 137};
  fs::remove(script);
  fs::remove(out);
  fs::remove(err);
  return r;
}

RegfitOutcome RunRegfitIntoClosedPipe(const std::vector<std::string>& arguments,
                                      bool ignoreSigpipe) {
  const fs::path err = RunFile("err.txt");
  int ends[2];
  if (::pipe(ends) != 0) return {};
  // The reader is gone before regfit starts, so even its first write finds
  // no one to read it.
  ::close(ends[0]);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errFd, STDERR_FILENO);
    std::signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
    ExecRegfit(arguments);
  }
  ::close(ends[1]);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  const int status = StatusOf(raw);
  RegfitOutcome r{status, "", ReadAll(err), status == 128 + SIGALRM};
  fs::remove(err);
  return r;
}

int StartRegfit(const std::vector<std::string>& arguments) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ExecRegfit(arguments);
  }
  return pid;
}
