#include "engine/sdl/Folders.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <string_view>

#include "engine/storage/Resources.h"

namespace vellmoor {

namespace fs = std::filesystem;

namespace {

/// As many symbolic links as the kernel follows on the way to a file.
constexpr int kMostLinks = 40;

/// What the shell runs for the command NAME: the first file of that name in an absolute folder of PATH_VARIABLE that
/// this user may run, or nothing.
fs::path FindOnPath(const std::string& name, const char* pathVariable) {
  if (!pathVariable) return {};
  for (std::string_view rest = pathVariable;;) {
    const std::size_t colon = rest.find(':');
    const fs::path folder(rest.substr(0, colon));
    if (folder.is_absolute()) {
      const fs::path file = folder / name;
      std::error_code error;
      if (fs::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0) return file;
    }
    if (colon == std::string_view::npos) return {};
    rest.remove_prefix(colon + 1);
  }
}

/// PATH read from the working folder as the shell names it: PWD where that is the working folder, through whatever
/// links it names, and otherwise where the working folder really lies.
fs::path Absolute(const fs::path& path, const char* pwd) {
  if (path.is_absolute()) return path;
  std::error_code error;
  if (pwd && fs::path(pwd).is_absolute() && fs::equivalent(pwd, ".", error)) return fs::path(pwd) / path;
  const fs::path working = fs::current_path(error);
  return error ? fs::path() : working / path;
}

/// The prefix that the program at PATH was installed into, as PATH names it: its folder's folder, taken off as text, so
/// that a ".." before them leads where the kernel takes it, as it did for the installation.
fs::path PrefixOf(const fs::path& path) {
  fs::path folder;
  for (const fs::path& name : path.parent_path())
    if (name != "." && !name.empty()) folder /= name;
  return folder.filename() == ".." ? folder / ".." : folder.parent_path();
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DataFolderFor(const std::string& startedAs, const char* pathVariable, const char* pwd,
                       const fs::path& program) {
  const fs::path beside = program.parent_path() / "data";
  if (fs::exists(beside)) return beside;

  // The path is followed one link at a time, a relative target joined to the folder that the link was named in, and
  // the data is sought beside the path as it is named there, not where a folder on the way that is a link leads.
  // Only the end of the way can be a file, and only the program itself gives the data beside it: a link's own folder,
  // or another program that the shell found first, may belong to another installation.
  fs::path path;
  if (startedAs.find('/') != std::string::npos) {
    path = Absolute(startedAs, pwd);
  } else if (!startedAs.empty()) {
    path = FindOnPath(startedAs, pathVariable);
  }
  std::error_code error;
  for (int links = 0; !path.empty(); ++links) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status) && links < kMostLinks) {
      const fs::path target = fs::read_symlink(path, error);
      if (error) break;
      path = path.parent_path() / target;
      continue;
    }
    if (fs::is_regular_file(status) && fs::equivalent(path, program, error)) {
      const fs::path installed = PrefixOf(path) / "share/games/vellmoor";
      if (fs::is_directory(installed, error)) return installed;
    }
    break;
  }
  return program.parent_path().parent_path() / "share/games/vellmoor";
}

fs::path DefaultDataFolder(const char* startedAs) {
  return DataFolderFor(startedAs ? startedAs : "", std::getenv("PATH"), std::getenv("PWD"),
                       fs::read_symlink("/proc/self/exe"));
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
