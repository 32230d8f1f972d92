/*
 * Reads the command line, settles the data and save folders, opens the window and runs the game in
 * it. Settings pass through three stages: defaults in main, values from the options, and then the
 * corrections that Play makes before the engine receives them. Exceptions from Play end in
 * Application::Fail, and the exit status is asked of Application afterwards.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdl/Folders.h"
#include "engine/sdl/LinuxDesktop.h"
#include "engine/sdl/Window.h"
#include "engine/storage/Resources.h"
#include "platform/desktop/DesktopPlugins.h"

namespace vellmoor {
namespace {

/// For the few files that the desktop keeps when XDG_RUNTIME_DIR is unset: beside the saves, if there are any.
std::filesystem::path SpareFolder(const std::filesystem::path& saveFolder) {
  if (!saveFolder.empty()) return saveFolder;
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  // The overload with an error code does not throw, so a missing temporary folder falls back to
  // /tmp.
  return error ? "/tmp" : temporary;
}

void Play(Engine::Settings settings, bool fullscreen, const char* startedAs) {
  if (settings.dataFolders.empty()) settings.dataFolders = {DefaultDataFolder(startedAs)};
  if (settings.saveFolder.empty()) {
    if (const auto folder = SaveFolder::Default()) {
      settings.saveFolder = *folder;
    } else {
      // The game still starts with an empty save folder, and SpareFolder then chooses the
      // temporary one for the desktop's files.
      Log::Warning(
          "No folder for saves: XDG_DATA_HOME and HOME are unset or not absolute, and the user database gives "
          "no home folder, so the game will not be saved");
    }
  }
  Resources::RequireFolders(settings.dataFolders);

  // Declared before the desktop and the engine, so it is destroyed after both.
  Window window({.title = "Vellmoor", .width = settings.width, .height = settings.height, .fullscreen = fullscreen});
  // The window may differ from the size asked for, as when none was given or the screen is filled,
  // so the engine is told the size it really has.
  settings.width = window.Width();
  settings.height = window.Height();
  settings.deviceLanguage = Window::Language();
  settings.seed = std::random_device()();
  LinuxDesktop desktop(SpareFolder(settings.saveFolder));
  // The settings must be complete by this line; what is written above reaches the engine through
  // them.
  Engine engine(settings);
  InstallDesktopPlugins(desktop);
  window.SetIcon(Bitmap::Load("Images/icon"));
  StartGame();
  window.Run(engine);
}

}  // namespace
}  // namespace vellmoor

int main(int argc, char** argv) {
  using namespace vellmoor;
  CLI::App program("A short role-playing game about a lamplighter's apprentice.", "vellmoor");
  // Zero means that no size was given; ReadSize accepts no side below 240, so the two cannot be
  // confused.
  Engine::Settings settings{.width = 0, .height = 0};
  bool fullscreen = false;
  AddEngineOptions(program, settings);
  program.add_flag("--fullscreen", fullscreen, "Fill the screen");
  program.set_version_flag("--version", std::string("Vellmoor ") + Application::Version());
  // A status here is 0 after --help or --version and 2 after a wrong option; the game is not
  // started in either case.
  if (const auto status = ParseCommandLine(program, argc, argv)) return *status;

  try {
    Play(settings, fullscreen, argv[0]);
  } catch (const std::exception& error) {
    Application::Fail(error.what());
  }
  return Application::HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
