#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "drive/Driver.h"
#include "engine/sdl/Folders.h"
#include "support/VirtualDisplay.h"

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// Starts the program in `folder` with no environment but the display's and `home`, and nothing to run on the PATH.
pid_t Start(const fs::path& program, const fs::path& folder, const fs::path& home) {
  const std::string homeVariable = "HOME=" + home.string(), pathVariable = "PATH=" + (folder / "no-programs").string();
  const std::string display = std::string("DISPLAY=") + std::getenv("DISPLAY");
  const std::string runtime = std::string("XDG_RUNTIME_DIR=") + std::getenv("XDG_RUNTIME_DIR");
  const pid_t child = fork();
  if (child == 0) {
    const char* environment[] = {homeVariable.c_str(), pathVariable.c_str(), display.c_str(), runtime.c_str(),
                                 "SDL_AUDIODRIVER=dummy", nullptr};
    if (chdir(folder.c_str()) == 0) execle(program.c_str(), program.c_str(), nullptr, environment);
    _exit(127);
  }
  return child;
}

/// Waits for the game to write `file`, doing `meanwhile` every so often.
bool AwaitFile(const fs::path& file, pid_t game, const std::function<void()>& meanwhile = [] {}) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fs::exists(file) && std::chrono::steady_clock::now() < end) {
    if (waitpid(game, nullptr, WNOHANG) != 0) return false;
    meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
  return fs::exists(file);
}

void Click(int x, int y) {
  const std::string command =
      fmt::format("xdotool search --sync --name '^Vellmoor$' mousemove --window %1 {} {} click 1 >/dev/null", x, y);
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// Installed as the README says, into ~/.local, where the saves are ~/.local/share/vellmoor.
TEST(InstalledGame, KeepsItsFilesOutOfTheSaveFolderAndPlaysFromWhereItIsInstalled) {
  const TemporaryFolder folder;
  const fs::path home = folder.path / "home", prefix = home / ".local", saves = prefix / "share/vellmoor";
  fs::create_directories(folder.path / "elsewhere/no-programs");
  // A component of its own, so that the manifest of a real installation in this build folder stays as it was.
  const auto install = [&](const fs::path& into) {
    const std::string command = fmt::format(
        "env -u XDG_DATA_HOME HOME='{}' cmake --install '{}' --prefix '{}' --component Unspecified >/dev/null 2>&1",
        home.string(), ProgramFolder().string(), into.string());
    return std::system(command.c_str());
  };
  EXPECT_NE(install(saves / "games"), 0) << "a prefix in the save folder";
  EXPECT_FALSE(fs::exists(saves));
  ASSERT_EQ(install(prefix), 0);
  ASSERT_TRUE(fs::exists(prefix / "bin/vellmoor"));
  EXPECT_FALSE(fs::exists(saves)) << "installed into the save folder";

  {
    const VirtualDisplay display;
    const pid_t game = Start(prefix / "bin/vellmoor", folder.path / "elsewhere", home);
    // Its first save comes once the title is up.
    const bool isAtTitle = AwaitFile(saves / "SD_COMMON_1.sav", game);
    // Then a new game, by the mouse: a click on the title and on New Game, at the same place, then Confirm under it
    // and Start beside it, and on through the opening talk to the first save. Each click lands on nothing on the
    // pages where it does not belong, so clicking the two places in turn gets there however slow the game is.
    bool isStart = false;
    const bool isPlaying = isAtTitle && AwaitFile(saves / "SD_ORIGINAL_1_0.sav", game, [&isStart] {
      (isStart = !isStart) ? Click(490, 456) : Click(667, 520);
    });
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(isAtTitle) << "the installed game did not reach its title";
    EXPECT_TRUE(isPlaying) << "the installed game did not start a new game";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves))
    EXPECT_EQ(entry.path().extension(), ".sav") << entry.path();
  EXPECT_TRUE(fs::is_empty(folder.path / "elsewhere/no-programs"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "elsewhere"), {}), 1) << "wrote where it was started";

  // A new game, played through the installed data alone.
  const std::string play = fmt::format("'{}' --data '{}' --save-dir '{}' '{}' >/dev/null",
                                       (ProgramFolder() / "vellmoor-drive").string(),
                                       (prefix / "share/games/vellmoor").string(), (folder.path / "drive").string(),
                                       (ProgramFolder() / "plays/new-game.play").string());
  EXPECT_EQ(std::system(play.c_str()), 0);
}

}  // namespace
}  // namespace vellmoor
