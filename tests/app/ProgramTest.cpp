/*
 * Runs the command-line programs through a shell with unusable arguments, scripts and displays,
 * and checks that they end by themselves with status 1 or 2 and a single line of complaint that
 * names the cause.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "drive/Driver.h"
#include "engine/sdl/Folders.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"

namespace vellmoor {
namespace {

TEST(Program, AnswersBadInputWithOneLineAndAFailureStatus) {
  const VirtualDisplay display;
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder.path / "broken/Scenes");
  // The unknown component stands on the second line, which is the 2 in the expected message.
  std::ofstream(folder.path / "broken/Scenes/LogoScene.yaml") << "nodes:\n  - Nonesuch: {}\n";
  std::ofstream(folder.path / "wrong.play") << "wait 1\nuntil-text \"Never shown\" 5\n";
  std::ofstream(folder.path / "circle.play") << "include circle.play\n";

  const std::pair<const char*, const char*> cases[] = {
      {"vellmoor --frobnicate", "--frobnicate"},
      {"vellmoor --size 10", "expected a size"},
      {"vellmoor --data nowhere", "no data folder at nowhere"},
      {"vellmoor --data broken", "Scenes/LogoScene.yaml:2: unknown component 'Nonesuch'"},
      {"env -u DISPLAY vellmoor", "no display"},
      {"env DISPLAY=:6553 vellmoor", "no display: cannot open the X display :6553 ("},
      {"vellmoor-drive wrong.play", "wrong.play:2:"},
      {"vellmoor-drive broken", "cannot read broken"},
      {"vellmoor-drive circle.play", "circle.play:1:"},
  };
  for (const auto& [command, message] : cases) {
    // The shell enters the temporary folder first, so the relative names in the commands resolve
    // there. The program folder leads PATH, and standard error alone goes to the file that is read
    // back.
    const std::string line =
        fmt::format("cd '{}' && export PATH='{}':\"$PATH\" SDL_AUDIODRIVER=dummy && {} --save-dir saves 2>said",
                    folder.path.string(), ProgramFolder().string(), command);
    const int status = RunWithin(line, std::chrono::minutes(1));
    const std::string said = (std::stringstream() << std::ifstream(folder.path / "said").rdbuf()).str();
    // An exit status has a meaning only after a normal exit, so a crash or a timeout must stop the
    // test here.
    ASSERT_TRUE(WIFEXITED(status)) << command << " " << HowItEnded(status) << " and said:\n" << said;
    EXPECT_THAT(WEXITSTATUS(status), testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(said, testing::HasSubstr(message));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace vellmoor
