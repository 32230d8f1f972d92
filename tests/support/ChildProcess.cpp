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
    // An exception must not climb into the copy of the test's own stack.
    try {
      body();
    } catch (...) {
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::HasEnded() {
  while (!hasEnded) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      hasEnded = true;
    } else if (ended < 0 && errno != EINTR) {
      hasEnded = isLost = true;
      status = -1;
    } else if (ended == 0) {
      break;
    }
  }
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
  if (isLost) return "was waited for elsewhere";
  return vellmoor::HowItEnded(status);
}

std::string HowItEnded(int status) {
  if (status == ChildProcess::kNotEnded) return "did not end";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  return "has the wait status " + std::to_string(status);
}

int RunWithin(const std::string& command, std::chrono::seconds patience) {
  // In a process group of its own, so that what the command started goes with it. Both set it, so that it is set
  // before either goes on.
  ChildProcess shell([&command] {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(127);
  });
  setpgid(shell.Pid(), shell.Pid());
  if (!shell.Wait(patience)) {
    // Not yet waited for, the shell keeps its pid, and so the group's, from being taken by another.
    kill(-shell.Pid(), SIGKILL);
    shell.Stop();
  }
  return shell.Status();
}

}  // namespace vellmoor
