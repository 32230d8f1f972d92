#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace vellmoor {

ChildProcess::ChildProcess(const std::function<void()>& body) {
  pid = fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
  if (pid == 0) {
    body();
    _exit(EXIT_SUCCESS);
  }
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::HasEnded() {
  if (!hasEnded && waitpid(pid, &status, WNOHANG) == pid) hasEnded = true;
  return hasEnded;
}

bool ChildProcess::Wait(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!HasEnded() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return HasEnded();
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (!HasEnded()) {
    kill(pid, SIGTERM);
    if (!Wait(grace)) {
      kill(pid, SIGKILL);
      // A killed process ends at once; the bound only keeps a stuck kernel from holding the test for ever.
      Wait(std::chrono::seconds(10));
    }
  }
  return status;
}

std::string ChildProcess::HowItEnded() const {
  if (!hasEnded) return "still running";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "exited with " + std::to_string(WEXITSTATUS(status));
}

int RunWithin(const std::string& command, std::chrono::seconds patience) {
  // In a process group of its own, so that what the command started goes with it.
  ChildProcess shell([&command] {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(127);
  });
  setpgid(shell.Pid(), shell.Pid());
  if (!shell.Wait(patience)) {
    kill(-shell.Pid(), SIGKILL);
    shell.Stop();
  }
  return shell.Status();
}

}  // namespace vellmoor
