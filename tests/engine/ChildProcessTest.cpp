#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vellmoor {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, IsKilledWhenItIgnoresTheRequestToStop) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ChildProcess stubborn([&ends] {
    signal(SIGTERM, SIG_IGN);
    if (write(ends[1], "!", 1) == 1) pause();
  });
  close(ends[1]);
  pollfd ready{.fd = ends[0], .events = POLLIN};
  ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the child never got ready";
  close(ends[0]);
  // Until it has ended, its status is no exit, clean or not, which a caller might take for how it ended.
  EXPECT_FALSE(WIFEXITED(stubborn.Status()) || WIFSIGNALED(stubborn.Status())) << stubborn.Status();
  EXPECT_EQ(stubborn.HowItEnded(), "did not end");

  const auto start = std::chrono::steady_clock::now();
  stubborn.Stop(100ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(stubborn.HowItEnded(), "ended by signal 9");
}

TEST(RunWithin, GivesTheStatusOrKillsTheCommandAndAllItStartedOnceTimeRunsOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"exit 3", "exited with 3"},
      {"sleep 60 & sleep 60", "ended by signal 9"},
  };
  for (const auto& [command, ending] : cases) {
    // Every process of the command holds the writing end, so reading sees the end only when the last is gone.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HowItEnded(RunWithin(command, 1s)), ending) << command;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << command;
    close(ends[1]);
    pollfd reading{.fd = ends[0], .events = POLLIN};
    EXPECT_EQ(poll(&reading, 1, 5000), 1) << command << ": something it started still runs";
    close(ends[0]);
  }
}

}  // namespace
}  // namespace vellmoor
