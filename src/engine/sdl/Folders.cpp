#include "engine/sdl/Folders.h"

#include <cstdlib>

#include "engine/storage/Resources.h"

namespace vellmoor {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DefaultDataFolder() {
  const fs::path beside = ProgramFolder() / "data";
  return fs::exists(beside) ? beside : ProgramFolder().parent_path() / "share/vellmoor";
}

fs::path SaveFolder::Default() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "vellmoor";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/vellmoor";
}

}  // namespace vellmoor
