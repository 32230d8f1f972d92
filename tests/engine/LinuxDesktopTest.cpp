#include "engine/sdl/LinuxDesktop.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "drive/Driver.h"

namespace vellmoor {
namespace {

using namespace std::chrono_literals;

/// PATH holds only stand-ins that write down their arguments. Detached processes fall to this one, so a test can wait
/// for them all; one that never ended would hang it.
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
  /// Once no process is left.
  std::string Said() {
    while (wait(nullptr) > 0) {
    }
    return (std::stringstream() << std::ifstream(folder.path / "said").rdbuf()).str();
  }
  /// Schedules from a process that then ends.
  void ScheduleAndQuit(const std::vector<Desktop::Reminder>& reminders) {
    const pid_t game = fork();
    if (game == 0) {
      LinuxDesktop("").ScheduleReminders(reminders);
      _exit(EXIT_SUCCESS);
    }
    waitpid(game, nullptr, 0);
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
