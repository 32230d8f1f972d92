#include "engine/sdl/Folders.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

#include "engine/storage/Resources.h"

namespace vellmoor {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DefaultDataFolder() {
  const fs::path beside = ProgramFolder() / "data";
  return fs::exists(beside) ? beside : ProgramFolder().parent_path() / "share/games/vellmoor";
}

std::optional<fs::path> SaveFolder::Choose(const char* dataHome, const char* home,
                                           const std::function<const char*()>& userHome) {
  // A relative path in these variables is to be ignored: it would send the saves wherever the game was started from.
  const auto absolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
  if (absolute(dataHome)) return fs::path(dataHome) / "vellmoor";
  if (!absolute(home)) home = userHome();
  if (!absolute(home)) return std::nullopt;
  return fs::path(home) / ".local/share/vellmoor";
}

std::optional<fs::path> SaveFolder::Default() {
  return Choose(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), [] {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : nullptr;
  });
}

}  // namespace vellmoor
