#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "drive/Driver.h"
#include "engine/sdl/Folders.h"
#include "support/VirtualDisplay.h"

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

/// Whether `path` is `folder` or lies in it, as written.
bool IsIn(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

/// Every path in `folder` but those in `unlisted`, without following links.
std::set<fs::path> Listing(const fs::path& folder, const fs::path& unlisted = {}) {
  std::set<fs::path> paths;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry->path() == unlisted)
      entry.disable_recursion_pending();
    else
      paths.insert(entry->path());
  }
  return paths;
}

/// The build folder, but for what CTest keeps there of the tests it runs.
std::set<fs::path> BuildFolder() { return Listing(ProgramFolder(), ProgramFolder() / "Testing"); }

/// What is in one listing and not in the other.
std::vector<fs::path> Changes(const std::set<fs::path>& before, const std::set<fs::path>& after) {
  std::vector<fs::path> changes;
  std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changes));
  return changes;
}

/// The build's installation script, changed only to list what it installs in a folder of its own rather than in the
/// build folder.
class Installation {
 public:
  Installation() {
    static const std::regex manifest(R"(file\(WRITE "[^"]*/\$\{CMAKE_INSTALL_MANIFEST\}")");
    const std::string script = Read(ProgramFolder() / "cmake_install.cmake");
    if (std::distance(std::sregex_iterator(script.begin(), script.end(), manifest), {}) != 1)
      throw std::runtime_error("cmake_install.cmake does not write its manifest in the one way expected");
    std::ofstream(folder.path / "install.cmake")
        << std::regex_replace(script, manifest, R"(file(WRITE "${manifest_folder}/${CMAKE_INSTALL_MANIFEST}")");
  }

  /// Installs into `prefix` with `environment`, as `env` takes it, and gives what the installation said.
  int Run(const std::string& environment, const fs::path& prefix, std::string& said) const {
    const fs::path output = folder.path / "said";
    const std::string command = fmt::format("env {} cmake -Dmanifest_folder={} -DCMAKE_INSTALL_PREFIX={} -P {} >{} 2>&1",
                                            environment, Quoted(folder.path), Quoted(prefix),
                                            Quoted(folder.path / "install.cmake"), Quoted(output));
    const int status = std::system(command.c_str());
    said = Read(output);
    return status;
  }

  fs::path Manifest() const { return folder.path / "install_manifest.txt"; }

 private:
  TemporaryFolder folder;
};

/// The program, started in `folder` with no environment but the display's and `home`, nothing to run on the PATH, and
/// its output in `log`. Stopped with the test if it still runs.
class Game {
 public:
  Game(const fs::path& program, const fs::path& folder, const fs::path& home, const fs::path& log) : log(log) {
    const std::string homeVariable = "HOME=" + home.string(), pathVariable = "PATH=" + (folder / "no-programs").string();
    const std::string display = std::string("DISPLAY=") + std::getenv("DISPLAY");
    const std::string runtime = std::string("XDG_RUNTIME_DIR=") + std::getenv("XDG_RUNTIME_DIR");
    if ((child = fork()) == 0) {
      const char* environment[] = {homeVariable.c_str(), pathVariable.c_str(), display.c_str(), runtime.c_str(),
                                   "SDL_AUDIODRIVER=dummy", nullptr};
      const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (output >= 0 && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 && chdir(folder.c_str()) == 0)
        execle(program.c_str(), program.c_str(), nullptr, environment);
      _exit(127);
    }
  }
  ~Game() { Stop(); }
  Game(const Game&) = delete;

  bool HasEnded() {
    if (!hasEnded && waitpid(child, &status, WNOHANG) == child) hasEnded = true;
    return hasEnded;
  }

  /// How it ended: by itself, or once told to.
  int Stop() {
    if (!HasEnded()) {
      kill(child, SIGTERM);
      waitpid(child, &status, 0);
      hasEnded = true;
    }
    return status;
  }

  /// Whether it writes `file` within two minutes, while it runs, doing `meanwhile` every so often.
  bool Writes(const fs::path& file, const std::function<void()>& meanwhile = [] {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fs::exists(file) && !HasEnded() && std::chrono::steady_clock::now() < end) {
      meanwhile();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return fs::exists(file);
  }

  std::string Said() const { return "The game said:\n" + Read(log); }

 private:
  fs::path log;
  pid_t child = 0;
  int status = 0;
  bool hasEnded = false;
};

/// Clicks in the game's window, if it is there.
void Click(int x, int y) {
  const std::string command = fmt::format(
      "timeout 10 xdotool search --name '^Vellmoor$' mousemove --window %1 {} {} click 1 >/dev/null 2>&1", x, y);
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(InstalledGame, RefusesAPrefixThatPutsTheSavesAtRisk) {
  const TemporaryFolder folder;
  const fs::path root = fs::canonical(folder.path), home = root / "home", local = home / ".local";
  const fs::path saves = local / "share/vellmoor";
  fs::create_directories(local / "share");
  fs::create_symlink(local / "share", root / "share");
  // Where a link points into the save folder of the user database's home, to a folder that is not there, so that
  // nothing can be installed through it even if it is let through.
  const passwd* user = getpwuid(getuid());
  ASSERT_TRUE(user && fs::path(user->pw_dir).is_absolute());
  const fs::path userLocal = fs::weakly_canonical(fs::path(user->pw_dir) / ".local");
  const fs::path nowhere = userLocal / "share/vellmoor" / root.filename() / "prefix";
  fs::create_symlink(nowhere, root / "nowhere");

  const std::string withHome = "-u XDG_DATA_HOME HOME=" + Quoted(home);
  struct Case {
    const char* what;
    std::string environment;
    std::string prefix;
    /// The prefix that the refusal offers instead, if any.
    fs::path instead;
  };
  const Case cases[] = {
      {"a prefix in the save folder", withHome, (saves / "games").string(), local},
      {"a prefix that leads into the save folder by a link", withHome, root.string() + "//share/vellmoor/", local},
      {"a relative XDG_DATA_HOME, which the game ignores", "XDG_DATA_HOME=share HOME=" + Quoted(home),
       (saves / "games").string(), local},
      {"a save folder in the data folder, with ~/.local at risk too",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(home.string() + "//.local/share/games/vellmoor/Saves/"),
       local.string(), ""},
      {"no home but the user database's", "-u HOME -u XDG_DATA_HOME", (root / "nowhere").string(), userLocal},
  };
  const Installation installation;
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    const std::set<fs::path> before = Listing(root);
    std::string said;
    EXPECT_NE(installation.Run(refused.environment, refused.prefix, said), 0) << said;
    // The message, with the line breaks that CMake puts in it as spaces.
    const std::string message = std::regex_replace(said, std::regex(R"(\s+)"), " ");
    const fs::path shown = fs::path(refused.prefix).lexically_normal();
    EXPECT_NE(message.find("Not installing into " + (shown.has_filename() ? shown : shown.parent_path()).string() + ":"),
              std::string::npos)
        << said;
    EXPECT_EQ(message.find("//"), std::string::npos) << said;
    if (refused.instead.empty())
      EXPECT_EQ(message.find("such as"), std::string::npos) << said;
    else
      EXPECT_NE(message.find("such as " + refused.instead.string() + "."), std::string::npos) << said;
    EXPECT_THAT(Changes(before, Listing(root)), testing::IsEmpty()) << said;
  }
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// Installed as the README says, into ~/.local, where the saves are ~/.local/share/vellmoor, and removed so.
TEST(InstalledGame, KeepsItsFilesOutOfTheSaveFolderAndPlaysFromWhereItIsInstalled) {
  const TemporaryFolder folder;
  const fs::path home = folder.path / "home", prefix = home / ".local", saves = prefix / "share/vellmoor";
  fs::create_directories(folder.path / "elsewhere/no-programs");
  const std::set<fs::path> buildFolder = BuildFolder();
  const Installation installation;
  std::string said;
  ASSERT_EQ(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(home), prefix, said), 0) << said;
  ASSERT_TRUE(fs::exists(prefix / "bin/vellmoor")) << said;
  EXPECT_FALSE(fs::exists(saves)) << "installed into the save folder";
  EXPECT_THAT(Changes(buildFolder, BuildFolder()), testing::IsEmpty()) << "made by the installation";
  EXPECT_NE(Read(prefix / "share/applications/vellmoor.desktop").find("Exec=\"" + prefix.string() + "/bin/vellmoor\""),
            std::string::npos);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.is_symlink())
      EXPECT_TRUE(IsIn(fs::weakly_canonical(entry.path()), fs::canonical(prefix)))
          << entry.path() << " links to " << fs::read_symlink(entry.path());
  }

  {
    const VirtualDisplay display;
    Game game(prefix / "bin/vellmoor", folder.path / "elsewhere", home, folder.path / "game.log");
    // Its first save comes once the title is up.
    const bool isAtTitle = game.Writes(saves / "SD_COMMON_1.sav");
    // Then a new game, by the mouse: a click on the title and on New Game, at the same place, then Confirm under it
    // and Start beside it, and on through the opening talk to the first save. Each click lands on nothing on the
    // pages where it does not belong, so clicking the two places in turn gets there however slow the game is.
    bool isStart = false;
    const bool isPlaying = isAtTitle && game.Writes(saves / "SD_ORIGINAL_1_0.sav", [&isStart] {
      (isStart = !isStart) ? Click(490, 456) : Click(667, 520);
    });
    const int status = game.Stop();
    EXPECT_TRUE(isAtTitle) << "the installed game did not reach its title. " << game.Said();
    EXPECT_TRUE(isPlaying) << "the installed game did not start a new game. " << game.Said();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                : "exited with " + std::to_string(WEXITSTATUS(status)))
        << ". " << game.Said();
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

  // Removed as the README says, it leaves the saves and nothing else.
  const std::string removal = fmt::format("xargs -d '\\n' rm -f -- < {} && rm -r {}", Quoted(installation.Manifest()),
                                          Quoted(prefix / "share/games/vellmoor"));
  ASSERT_EQ(std::system(removal.c_str()), 0);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix))
    EXPECT_TRUE(entry.is_directory() || IsIn(entry.path(), saves)) << entry.path() << " is left";
  EXPECT_TRUE(fs::exists(saves / "SD_ORIGINAL_1_0.sav"));
  EXPECT_THAT(Changes(buildFolder, BuildFolder()), testing::IsEmpty()) << "made by playing";
}

}  // namespace
}  // namespace vellmoor
