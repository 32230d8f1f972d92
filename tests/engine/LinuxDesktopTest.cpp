#include "engine/sdl/LinuxDesktop.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/Driver.h"
#include "support/ChildProcess.h"

namespace vellmoor {
namespace {

using namespace std::chrono_literals;

/// PATH holds only stand-ins that write down their arguments. Detached processes fall to this one, so a test can wait
/// for them all; one that does not end soon fails it.
class RealDesktop : public testing::Test {
 protected:
  RealDesktop() {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    setenv("PATH", folder.path.c_str(), true);
    setenv("XDG_RUNTIME_DIR", folder.path.c_str(), true);
  }
  ~RealDesktop() override {
    setenv("PATH", oldPath.c_str(), true);
    unsetenv("XDG_RUNTIME_DIR");
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  void Install(const char* program) {
    std::ofstream(folder.path / program) << "#!/bin/sh\nprintf '[%s]' \"$@\" >>'" << folder.path.string() << "/said'\n";
    std::filesystem::permissions(folder.path / program, std::filesystem::perms::owner_all);
  }
  /// Once no process is left. Those still there after a while fail the test, and are killed.
  std::string Said() {
    const auto end = std::chrono::steady_clock::now() + 20s;
    bool hasFailed = false;
    for (std::vector<pid_t> left; !(left = Children()).empty(); std::this_thread::sleep_for(5ms)) {
      if (std::chrono::steady_clock::now() > end) {
        if (!std::exchange(hasFailed, true)) ADD_FAILURE() << "still running after 20 s:" << Describe(left);
        // Children not yet waited for keep their pids. What they leave falls to the test, and is killed in turn.
        for (const pid_t child : left) kill(child, SIGKILL);
        if (std::chrono::steady_clock::now() > end + 10s) {
          ADD_FAILURE() << "still running though killed:" << Describe(left);
          break;
        }
      }
      for (const pid_t child : left) waitpid(child, nullptr, WNOHANG);
    }
    return (std::stringstream() << std::ifstream(folder.path / "said").rdbuf()).str();
  }
  /// Schedules from a process that then ends.
  void ScheduleAndQuit(const std::vector<Desktop::Reminder>& reminders) {
    ChildProcess game([&reminders] { LinuxDesktop("").ScheduleReminders(reminders); });
    ASSERT_TRUE(game.Wait(10s)) << "the game did not quit";
    EXPECT_EQ(game.HowItEnded(), "exited with 0");
  }

  /// The processes that this one started or that fell to it, whether they still run or have ended unwaited for.
  static std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
      std::ifstream list(thread.path() / "children");
      for (pid_t child = 0; list >> child;) children.push_back(child);
    }
    return children;
  }
  static std::string Describe(const std::vector<pid_t>& processes) {
    std::string description;
    for (const pid_t process : processes) {
      std::string command =
          (std::stringstream() << std::ifstream(fmt::format("/proc/{}/cmdline", process)).rdbuf()).str();
      std::ranges::replace(command, '\0', ' ');
      description += fmt::format(" {} ({})", process, command);
    }
    return description;
  }

  const std::string oldPath = std::getenv("PATH");
  TemporaryFolder folder;
};

TEST_F(RealDesktop, HandsAnAddressToTheOpenerAsOneUntouchedArgument) {
  LinuxDesktop desktop("");
  EXPECT_THROW(desktop.Open("https://example.org"), std::runtime_error);
  Install("xdg-open");
  EXPECT_THROW(desktop.Open("--help"), std::runtime_error);
  EXPECT_THROW(desktop.Open("file:///etc/passwd"), std::runtime_error);
  desktop.Open("https://example.org/?a=$(true) ;b");
  EXPECT_EQ(Said(), "[https://example.org/?a=$(true) ;b]");
}

TEST_F(RealDesktop, ShowsRemindersAfterTheGameHasQuit) {
  Install("notify-send");
  ScheduleAndQuit({{"-Title", "灯をさがせ", 100ms}, {"Again", "`true`", 300ms}});
  const std::string said = Said();
  EXPECT_THAT(said, testing::HasSubstr("[--app-name=Vellmoor][--][-Title][灯をさがせ]"));
  EXPECT_THAT(said, testing::HasSubstr("[Again][`true`]"));
}

TEST_F(RealDesktop, ALaterRunCancelsEveryPendingReminderButNotItsOwn) {
  Install("notify-send");
  ScheduleAndQuit({{"First", "", 1h}, {"Second", "", 0ms}});
  ScheduleAndQuit({{"Third", "", 1h}});
  LinuxDesktop desktop("");
  desktop.CancelReminders();
  desktop.ScheduleReminders({{"Own", "", 50ms}});
  EXPECT_EQ(Said(), "[--app-name=Vellmoor][--][Own][]");
}

TEST_F(RealDesktop, WithoutANotifierSaysSoAndStartsNothing) {
  const Log::Capture log;
  LinuxDesktop("").ScheduleReminders({{"Title", "", 1h}});
  EXPECT_TRUE(log.Contains("notify-send is not installed"));
  EXPECT_EQ(Said(), "");
}

}  // namespace
}  // namespace vellmoor
