// The game has threads, so between a fork and its exec only plain system calls are safe: whatever a child needs is
// prepared beforehand.
#include "engine/sdl/LinuxDesktop.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <deque>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

constexpr const char *kOpener = "xdg-open", *kNotifier = "notify-send";
constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "mailto:"};

[[noreturn]] void ThrowSystemError(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

std::optional<std::string> FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path file = fs::path(folder) / name;
    if (file.is_absolute() && access(file.c_str(), X_OK) == 0) return file;
  }
  return std::nullopt;
}

/// A program's path and its arguments, in the form that exec takes.
class Command {
 public:
  explicit Command(std::vector<std::string> all) : words(std::move(all)) {
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
  }
  Command(const Command&) = delete;

  [[noreturn]] void Execute() const {
    execv(pointers.front(), pointers.data());
    _exit(EXIT_FAILURE);
  }

 private:
  std::vector<std::string> words;
  std::vector<char*> pointers;
};

/// Closes its file when it goes.
struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;
};

/// Lets go of the game's terminal, signal handlers and files, the connection to its window above all.
void LeaveGameBehind(int input) {
  setsid();
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  const int nowhere = open("/dev/null", O_RDWR);
  dup2(input >= 0 ? input : nowhere, STDIN_FILENO);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  closefrom(STDERR_FILENO + 1);
}

/// Does the work in a grandchild, which nobody has to wait for. `input` becomes its standard input; -1 is none.
void RunDetached(int input, const auto& work) {
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("cannot start a process");
  if (child == 0) {
    LeaveGameBehind(input);
    const pid_t grandchild = fork();
    if (grandchild == 0) work();
    _exit(grandchild < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (status != 0) throw std::runtime_error("cannot start a process");
}

/// False when something was written to the standard input meanwhile. It is left unread, for every sleeper to see.
bool SleepUndisturbed(std::chrono::milliseconds time) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  return poll(&input, 1, static_cast<int>(std::clamp<std::int64_t>(time.count(), 0, INT_MAX))) == 0;
}

/// Opened for both directions, a pipe neither waits for its other end nor sees it hang up.
int OpenPipe(const fs::path& path) { return open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW); }

}  // namespace

LinuxDesktop::LinuxDesktop(const fs::path& spareFolder) {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  pipePath = (runtimeFolder && *runtimeFolder ? fs::path(runtimeFolder) : spareFolder) / "vellmoor-reminder";
}

void LinuxDesktop::Open(const std::string& url) {
  if (std::ranges::none_of(kOpenableSchemes, [&url](std::string_view scheme) { return url.starts_with(scheme); }))
    throw std::runtime_error("not a web or mail address: " + url);
  const std::optional<std::string> opener = FindProgram(kOpener);
  if (!opener) throw std::runtime_error(fmt::format("{} is not installed, so {} stays unopened", kOpener, url));
  const Command command({*opener, url});
  RunDetached(-1, [&command] { command.Execute(); });
}

void LinuxDesktop::ScheduleReminders(const std::vector<Reminder>& reminders) {
  if (reminders.empty()) return;
  const std::optional<std::string> notifier = FindProgram(kNotifier);
  // Not a warning: it would come with every pause and quit, and the player has asked for nothing.
  if (!notifier) return Log::Info("{} is not installed, so there will be no reminder", kNotifier);

  std::deque<Command> commands;
  for (const Reminder& reminder : reminders)
    commands.emplace_back(std::vector<std::string>{*notifier, "--app-name=Vellmoor", "--", reminder.title, reminder.message});
  if (mkfifo(pipePath.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST) ThrowSystemError(pipePath);
  const Descriptor pipe(OpenPipe(pipePath));
  if (pipe.number < 0) ThrowSystemError(pipePath);

  RunDetached(pipe.number, [&] {
    for (std::size_t i = 0; i < reminders.size() && SleepUndisturbed(reminders[i].delay); ++i)
      if (fork() == 0) commands[i].Execute();
  });
}

void LinuxDesktop::CancelReminders() {
  const Descriptor pipe(OpenPipe(pipePath));
  if (pipe.number < 0) return;
  unlink(pipePath.c_str());  // Later reminders get a pipe of their own.
  if (write(pipe.number, "!", 1) != 1) ThrowSystemError(pipePath);
}

bool LinuxDesktop::IsOnline() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isOnline = false;
  for (const ifaddrs* one = interfaces; one; one = one->ifa_next)
    isOnline |= (one->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  freeifaddrs(interfaces);
  return isOnline;
}

}  // namespace vellmoor
