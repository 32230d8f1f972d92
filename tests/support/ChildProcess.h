// A process that a test starts, which the test alone may signal or wait for, and never without a bound.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace vellmoor {

/// Forks at construction; the child runs `body` and exits with 0 when it returns (`body` may exit or exec itself), or
/// with 1 when it throws. A failed fork throws, so that no pid of another process is ever signalled. The destructor
/// stops a child still running.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid; }
  bool HasEnded();
  /// Whether it ends within `patience`.
  bool Wait(std::chrono::milliseconds patience);
  /// Sends SIGTERM and, if it is still there after `grace`, SIGKILL. Gives the wait status, which is kNotEnded if even
  /// SIGKILL did not end it.
  int Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
  /// The wait status once it has ended, and until then kNotEnded; -1, as from std::system, when something else waited
  /// for it.
  int Status() const { return status; }
  /// How it ended, in words: "exited with 3", "ended by signal 9" or "did not end".
  std::string HowItEnded() const;

  /// A status that no ended process has, and that reads as neither an exit nor a signal.
  static constexpr int kNotEnded = 0x7f;

 private:
  pid_t pid = -1;
  int status = kNotEnded;
  bool hasEnded = false;
  /// Its pid may already be another process's.
  bool isLost = false;
};

/// A wait status in words, as ChildProcess::HowItEnded gives it.
std::string HowItEnded(int status);

/// Runs `command` with `sh -c`, as std::system does, but ends it, and whatever it started that is still in its process
/// group, with SIGKILL if it has not ended after `patience`. Gives the wait status; a command that ran out of time
/// reads as killed by signal 9, and one that even that did not end as ChildProcess::kNotEnded.
int RunWithin(const std::string& command, std::chrono::seconds patience);

}  // namespace vellmoor
