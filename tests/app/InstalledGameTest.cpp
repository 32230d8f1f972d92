#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "drive/Driver.h"
#include "engine/sdl/Folders.h"
#include "support/ChildProcess.h"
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

/// Every path in `folder` but those in the folders `unlisted`, without following links.
std::set<fs::path> Listing(const fs::path& folder, const std::set<fs::path>& unlisted = {}) {
  std::set<fs::path> paths;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    if (unlisted.contains(entry->path()))
      entry.disable_recursion_pending();
    else
      paths.insert(entry->path());
  }
  return paths;
}

/// The build folder, but for what CTest keeps there of the tests it runs, and the temporary folder if it lies there.
std::set<fs::path> BuildFolder() {
  return Listing(ProgramFolder(), {ProgramFolder() / "Testing", fs::canonical(fs::temp_directory_path())});
}

/// What is in one listing and not in the other.
std::vector<fs::path> Changes(const std::set<fs::path>& before, const std::set<fs::path>& after) {
  std::vector<fs::path> changes;
  std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changes));
  return changes;
}

/// Runs `command` in the shell, within two minutes, and gives its status. What it said is in `said`.
int Shell(const std::string& command, const fs::path& output, std::string& said) {
  const int status = RunWithin("(" + command + ") >" + Quoted(output) + " 2>&1", std::chrono::minutes(2));
  said = Read(output);
  if (!WIFEXITED(status)) said += "\n(" + HowItEnded(status) + ")";
  return status;
}

/// Whoever runs as `as`, a prefix such as "setpriv …", can read every file in `folder`.
bool CanRead(const std::string& as, const fs::path& folder) {
  const std::string command = fmt::format("{} find {} -type f -exec cat {{}} + >/dev/null 2>&1", as, Quoted(folder));
  return RunWithin(command, std::chrono::seconds(30)) == 0;
}

/// The locks that the folders below hold, which each of their removers lets go of.
std::set<int>& FolderLocks() {
  static std::set<int> locks;
  return locks;
}

/// A folder that is removed with all in it, also when the test is interrupted or killed: a process of its own, in a
/// session of its own, waits on a socket that only the test holds, and removes the folder once the test says that it
/// has ended or is gone. Given `as` (see CanRead), it is a folder that whoever runs so can enter, in the temporary
/// folder if they can reach that, else in /tmp.
class ReapedFolder {
 public:
  explicit ReapedFolder(const std::string& as = "") {
    fs::path parent = fs::temp_directory_path();
    if (!as.empty() && RunWithin(fmt::format("{} test -x {}", as, Quoted(parent)), std::chrono::seconds(30)) != 0)
      parent = "/tmp";
    std::string pattern = parent / "vellmoor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path = pattern;
    if (!as.empty()) fs::permissions(path, fs::perms(0755));
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      fs::remove(path);
      throw std::runtime_error("cannot make a socket");
    }
    // Every process that the test starts inherits a lock on the folder, and holds it until it ends. Where the test is
    // gone without a word, the commands that it started may still write there for a while, each within its bound, so
    // the folder is removed once the last of them has ended.
    lock = open(pattern.c_str(), O_RDONLY | O_DIRECTORY);
    if (lock < 0 || flock(lock, LOCK_SH) != 0) {
      if (lock >= 0) close(lock);
      close(ends[0]);
      close(ends[1]);
      fs::remove(path);
      throw std::runtime_error("cannot lock " + pattern);
    }
    const char* const removal = R"(
      if ! read -r ended; then
        flock --wait 150 "$1" true 2>/dev/null
      fi
      rm -rf -- "$1")";
    try {
      remover = std::make_unique<ChildProcess>([&] {
        for (const int other : FolderLocks()) close(other);
        close(lock);
        const int nothing = open("/dev/null", O_WRONLY);
        if (setsid() >= 0 && nothing >= 0 && dup2(ends[0], STDIN_FILENO) >= 0 && dup2(nothing, STDOUT_FILENO) >= 0 &&
            dup2(nothing, STDERR_FILENO) >= 0)
          execl("/bin/sh", "sh", "-c", removal, "sh", pattern.c_str(), nullptr);
        _exit(127);
      });
    } catch (...) {
      close(ends[0]);
      close(ends[1]);
      close(lock);
      fs::remove(path);
      throw;
    }
    close(ends[0]);
    held = ends[1];
    FolderLocks().insert(lock);
  }
  ~ReapedFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    send(held, "ended\n", 6, MSG_NOSIGNAL);
    close(held);
    FolderLocks().erase(lock);
    close(lock);
    remover->Wait(std::chrono::seconds(10));
  }
  ReapedFolder(const ReapedFolder&) = delete;
  ReapedFolder& operator=(const ReapedFolder&) = delete;

  fs::path path;

 private:
  int held = -1;
  int lock = -1;
  std::unique_ptr<ChildProcess> remover;
};

/// The checkout that the build was made from.
fs::path Checkout() { return fs::path(VELLMOOR_INSTALL_GUARD).parent_path().parent_path(); }

/// Copies what `script` installs from the checkout, and the scripts it includes, into `copy`, where they lie as in the
/// checkout, and gives the script with the copy's paths in place of the checkout's.
std::string CopyWhatIsInstalled(std::string script, const fs::path& copy) {
  static const std::regex quoted(R"re("(/[^"$]*)"|\[\[(/[^\]]*)\]\])re");
  const std::string checkout = Checkout().string() + "/";
  for (auto match = std::sregex_iterator(script.begin(), script.end(), quoted); match != std::sregex_iterator();
       ++match) {
    fs::path path = fs::path((*match)[1].matched ? (*match)[1].str() : (*match)[2].str()).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    const fs::path relative = path.lexically_relative(Checkout());
    if (!IsIn(path, Checkout()) || !fs::exists(path) || fs::exists(copy / relative)) continue;
    fs::create_directories((copy / relative).parent_path());
    // Through links, such as an Audio folder that leads to another build's.
    fs::copy(path, copy / relative, fs::copy_options::recursive);
    if (path.extension() == ".cmake") std::ofstream(copy / relative) << CopyWhatIsInstalled(Read(path), copy);
  }
  const std::string copied = copy.string() + "/";
  for (std::size_t at = script.find(checkout); at != std::string::npos; at = script.find(checkout, at + copied.size()))
    script.replace(at, checkout.size(), copied);
  return script;
}

/// Makes every folder and file in `folder`, and it, readable by every user, keeping who may run a file.
void LetEveryUserRead(const fs::path& folder) {
  fs::permissions(folder, fs::perms(0755));
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const bool runs = entry.is_directory() || (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    fs::permissions(entry.path(), fs::perms(runs ? 0755 : 0644));
  }
}

/// The build's installation script, changed only to list what it installs in a folder of its own rather than in the
/// build folder, and, given `as` (see CanRead), to install from a copy that whoever runs so can read, so that another
/// user can install from a build folder that they may not read. Each installation runs under umask 077, as an
/// administrator's strict one might be. Given `beforeTheCheck`, that runs just before the installation checks its list
/// against what it installed, and `beforeTheList` just before it writes the list.
class Installation {
 public:
  explicit Installation(const std::string& as = "", const std::string& beforeTheCheck = "",
                        const std::string& beforeTheList = "")
      : folder(as) {
    static const std::regex manifest(R"(file\(WRITE "[^"]*/\$\{CMAKE_INSTALL_MANIFEST\}")");
    static const std::regex noted(R"(set\(vellmoor_build_manifest \[\[[^\]]*\]\]\))");
    std::string script = Read(ProgramFolder() / "cmake_install.cmake");
    for (const std::regex* pattern : {&manifest, &noted}) {
      if (std::distance(std::sregex_iterator(script.begin(), script.end(), *pattern), {}) != 1)
        throw std::runtime_error("cmake_install.cmake does not name its manifest in the one way expected");
    }
    script = std::regex_replace(script, manifest, R"(file(WRITE "${manifest_folder}/${CMAKE_INSTALL_MANIFEST}")");
    script =
        std::regex_replace(script, noted, R"(set(vellmoor_build_manifest "${manifest_folder}/install_manifest.txt"))");
    const std::pair<std::string, std::string> changes[] = {
        {"set(unlisted ${CMAKE_INSTALL_MANIFEST_FILES})", beforeTheCheck},
        {"vellmoor_install_text(\"${vellmoor_list_text}\\n\" ${vellmoor_list_path})", beforeTheList}};
    for (const auto& [step, change] : changes) {
      if (change.empty()) continue;
      const std::size_t at = script.find(step);
      if (at == std::string::npos || script.find(step, at + 1) != std::string::npos)
        throw std::runtime_error("cmake_install.cmake does not hold " + step + " once");
      script.insert(at, change + "\n");
    }
    if (!as.empty()) script = CopyWhatIsInstalled(script, folder.path / "copy");
    // Where `cmake --install` looks for it.
    std::ofstream(folder.path / "cmake_install.cmake")
        << "set(manifest_folder [==[" << folder.path.string() << "]==])\n"
        << script;
    if (!as.empty()) LetEveryUserRead(folder.path);
  }

  /// The command that installs into `prefix` as the README says, with `environment`, as `env` takes it, run as `as`.
  std::string Command(const std::string& environment, const fs::path& prefix, const std::string& as = "") const {
    return fmt::format("umask 077 && {} env {} cmake --install {} --prefix {}", as, environment, Quoted(folder.path),
                       Quoted(prefix));
  }

  /// Runs that command, and gives what the installation said.
  int Run(const std::string& environment, const fs::path& prefix, std::string& said, const std::string& as = "") const {
    return Shell(Command(environment, prefix, as), folder.path / "said", said);
  }

  fs::path Folder() const { return folder.path; }
  fs::path Manifest() const { return folder.path / "install_manifest.txt"; }

 private:
  ReapedFolder folder;
};

/// The lines of `file`.
std::vector<std::string> Lines(const fs::path& file) {
  std::istringstream text(Read(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

/// The list that the installation in `prefix` keeps of what it installed.
fs::path ListOf(const fs::path& prefix) { return prefix / "share/games/vellmoor/installed.txt"; }

/// Removes the installation in `prefix` as the README says, and gives the status. What it said goes to `output`.
int Uninstall(const fs::path& prefix, const fs::path& output, std::string& said) {
  return Shell(fmt::format("xargs -d '\\n' rm -f -- < {} && rm -r {}", Quoted(ListOf(prefix)),
                           Quoted(prefix / "share/games/vellmoor")),
               output, said);
}

/// Every file that the list in `prefix` names, under `stage` if it was staged there, is there, each a regular file that
/// every user may read, the program also run; and every folder in `top`, which holds the prefix, may be entered by
/// every user.
void ExpectReadableByEveryUser(const fs::path& prefix, const fs::path& top, const std::string& stage = "") {
  const std::vector<std::string> files = Lines(ListOf(prefix));
  for (const std::string& listed : files) {
    const fs::path file = stage + listed;
    const fs::file_status status = fs::symlink_status(file);
    EXPECT_TRUE(fs::is_regular_file(status)) << file;
    const auto wanted = file == prefix / "bin/vellmoor" ? fs::perms(0755) : fs::perms(0644);
    EXPECT_EQ(status.permissions(), wanted) << file;
  }
  EXPECT_GT(files.size(), 100u);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    if (entry.is_directory() && !entry.is_symlink()) {
      EXPECT_EQ(entry.status().permissions(), fs::perms(0755)) << entry.path();
    }
  }
}

/// `folder` and every path in it, without following links, each with its mode and, for a file, what it holds.
std::string Described(const fs::path& folder) {
  std::set<fs::path> paths = Listing(folder);
  paths.insert(folder);
  std::string described;
  for (const fs::path& path : paths) {
    const fs::file_status status = fs::symlink_status(path);
    described += fmt::format("{} {:o} {}\n", path.string(), static_cast<unsigned>(status.permissions()),
                             fs::is_regular_file(status) ? Read(path) : "");
  }
  return described;
}

/// Saves in `folder`, as a player's: a file that only its owner may read.
void Save(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "SD_COMMON_1.sav") << "kept as it was";
  fs::permissions(folder / "SD_COMMON_1.sav", fs::perms(0600));
}

/// Once an installation in `prefix` is removed, only folders are left there, and what lies in `kept`, if given.
void ExpectOnlyFoldersLeft(const fs::path& prefix, const fs::path& kept = {}) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix))
    EXPECT_TRUE(entry.is_directory() || (!kept.empty() && IsIn(entry.path(), kept))) << entry.path() << " is left";
}

/// The program, started in `folder` with no environment but the display's, `home` and what `changes` sets, nothing to
/// run on the PATH, and its output in `log`. `command` is the program's path, as given to the kernel, and its
/// arguments. Stopped with the test if it still runs.
class Game {
 public:
  Game(const std::vector<std::string>& command, const fs::path& folder, const fs::path& home, const fs::path& log,
       const std::map<std::string, std::string>& changes = {})
      : log(log), process([&] {
          std::map<std::string, std::string> variables = {
              {"HOME", home.string()},
              {"PATH", (folder / "no-programs").string()},
              {"DISPLAY", std::getenv("DISPLAY")},
              {"XDG_RUNTIME_DIR", std::getenv("XDG_RUNTIME_DIR")},
              // Else the OpenGL driver keeps its shader cache in the home that the user database gives.
              {"XDG_CACHE_HOME", std::getenv("XDG_CACHE_HOME")},
              {"SDL_AUDIODRIVER", "dummy"}};
          for (const auto& [name, value] : changes) variables[name] = value;
          std::vector<std::string> assignments;
          for (const auto& [name, value] : variables) assignments.push_back(name + "=" + value);
          std::vector<char*> environment, arguments;
          for (std::string& assignment : assignments) environment.push_back(assignment.data());
          environment.push_back(nullptr);
          for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
          arguments.push_back(nullptr);
          const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
          if (output >= 0 && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 &&
              chdir(folder.c_str()) == 0)
            execve(arguments[0], arguments.data(), environment.data());
          _exit(127);
        }) {}

  /// How it ended: by itself, or once told to.
  int Stop() { return process.Stop(std::chrono::seconds(10)); }

  /// Whether it writes `file` within two minutes, while it runs, doing `meanwhile` every so often.
  bool Writes(
      const fs::path& file, const std::function<void()>& meanwhile = [] {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fs::exists(file) && !process.HasEnded() && std::chrono::steady_clock::now() < end) {
      meanwhile();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return fs::exists(file);
  }

  std::string HowItEnded() const { return process.HowItEnded(); }
  std::string Said() const { return "The game said:\n" + Read(log); }

 private:
  fs::path log;
  ChildProcess process;
};

/// Clicks in the game's window, if it is there.
void Click(int x, int y) {
  const std::string command =
      fmt::format("xdotool search --name '^Vellmoor$' mousemove --window %1 {} {} click 1 >/dev/null 2>&1", x, y);
  const int status = RunWithin(command, std::chrono::seconds(10));
  EXPECT_EQ(status, 0) << command << " " << HowItEnded(status);
}

/// The path with doubled slashes and a slash at the end taken out, as the installation shows it.
std::string Tidy(const std::string& path) {
  const std::string tidy = std::regex_replace(path, std::regex("/+"), "/");
  return tidy.size() > 1 && tidy.back() == '/' ? tidy.substr(0, tidy.size() - 1) : tidy;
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
  const std::string userSaves = Tidy(std::string(user->pw_dir) + "/.local/share/vellmoor");
  const fs::path userLocal = fs::weakly_canonical(fs::path(user->pw_dir) / ".local");
  const fs::path nowhere = userLocal / "share/vellmoor" / root.filename() / "prefix";
  fs::create_symlink(nowhere, root / "nowhere");
  // Links whose ".." leads elsewhere than the text says: into the saves, and to a data home beside the one written.
  fs::create_symlink(saves / "deep", root / "deep-saves");
  fs::create_symlink(root / "real/inner", root / "away");
  // Makes the symbolic link `at`, and the folders it lies in, leading to `target`.
  const auto link = [](const fs::path& target, const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(target, at);
  };
  // Save folders that are, by a link, where the program and the desktop entry go, and sounds that lead into them.
  link(root / "bin-prefix/bin", root / "xdg-bin/vellmoor");
  link(root / "apps-prefix/share/applications", root / "xdg-apps/vellmoor");
  link(saves / "sounds", root / "audio-prefix/share/games/vellmoor/Audio");
  link(root / "sounds", root / "fine-prefix/share/games/vellmoor/Audio");
  fs::create_directories(root / "sounds");
  // A program's folder that leads into a save folder, where a link in the program's place leads elsewhere.
  link(root / "elsewhere", root / "xdg-linked/vellmoor/vellmoor");
  link(root / "xdg-linked/vellmoor", root / "linked-prefix/bin");
  // A link whose target is relative, read from where the link is; a loop of links; and a DESTDIR that leads to the
  // root folder.
  fs::create_symlink("home/.local/share/vellmoor", root / "relative-saves");
  fs::create_symlink("loop-b", root / "loop-a");
  fs::create_symlink("loop-a", root / "loop-b");
  link(root / "loop-a", root / "loop-prefix/bin");
  fs::create_symlink("/", root / "to-root");
  // Under sudo, HOME is root's, while the saves at risk are also those of the user who ran sudo.
  const passwd* other = getpwuid(getuid() == 0 ? 65534 : 0);
  ASSERT_TRUE(other && fs::path(other->pw_dir).is_absolute());
  const std::string otherHome = Tidy(other->pw_dir), otherSaves = otherHome + "/.local/share/vellmoor";
  const std::string underSudo = fmt::format("SUDO_UID={} SUDO_USER={}", other->pw_uid, other->pw_name);
  const std::string otherName = other->pw_name;
  const uid_t otherUser = other->pw_uid;
  const gid_t otherGroup = other->pw_gid;

  const std::string withHome = "-u XDG_DATA_HOME HOME=" + Quoted(home);
  // Saves that are there: a player's, one behind a link into a folder whose name CMake would split, where a prefix
  // leads too, and one in a data home whose name it would split.
  const fs::path player = root / "player", playerSaves = player / ".local/share/vellmoor";
  const std::string withPlayer = "-u XDG_DATA_HOME HOME=" + Quoted(player);
  Save(playerSaves);
  std::ofstream(playerSaves / "SD_COMMON_2.sav") << "kept as it was";
  const fs::path splitHome = root / "split-home", splitSaves = root / "x;y/share/games/vellmoor";
  Save(splitSaves);
  link(splitSaves, splitHome / ".local/share/vellmoor");
  fs::create_symlink("x;y", root / "into-split");
  const fs::path splitDataHome = root / "d;e";
  Save(splitDataHome / "vellmoor");
  fs::create_symlink(splitDataHome / "vellmoor", root / "into-split-data");
  // Where files go, folders: by a link, the player's saves; by two links, the second relative, one of another's that
  // only its group may enter; and one that is there.
  link(playerSaves, root / "entry-prefix/share/applications/vellmoor.desktop");
  fs::create_directories(root / "private");
  fs::permissions(root / "private", fs::perms(0750));
  fs::create_symlink("private", root / "to-private");
  link("../../../../../to-private", root / "data-prefix/share/games/vellmoor/Maps/moor.tmx");
  fs::create_directories(root / "folder-prefix/bin/vellmoor");
  // Chains of links into the save folder: of 40, which the kernel follows, and of 41, which it does not.
  for (const int length : {40, 41}) {
    for (int at = 1; at <= length; ++at) {
      fs::create_symlink(at == length ? saves : root / fmt::format("chain{}-{}", length, at + 1),
                         root / fmt::format("chain{}-{}", length, at));
    }
  }
  // Build data with a name that CMake would split.
  fs::create_directories(root / "split-data/a;b");
  // The same with line breaks: a home, saves behind a link, a folder that a prefix leads to, and build data.
  const fs::path brokenHome = root / "broken-home", brokenSaves = root / "x\ny/share/games/vellmoor";
  Save(brokenSaves);
  link(brokenSaves, brokenHome / ".local/share/vellmoor");
  fs::create_symlink("x\ny", root / "into-broken");
  fs::create_directories(root / "broken-data/a\nb");
  // A "%" that the desktop entry would name, as a ".." after a link leads there.
  fs::create_symlink(root / "pct%dir/sub", root / "to-pct");
  // What stands in the places where files go: a link to a save whose time CMake takes for the program's, which it
  // would then leave as up to date and give the program's mode; a link to a file; links to folders that the
  // installation makes, which CMake would write into; a save by a second name, by a hard link, whose time it takes
  // for a data file's. And where folders go: a file, and a link that leads nowhere.
  const fs::path program = ProgramFolder() / "vellmoor", dataFile = ProgramFolder() / "data/Maps/cottage.tmx";
  link(playerSaves / "SD_COMMON_1.sav", root / "program-prefix/bin/vellmoor");
  fs::last_write_time(playerSaves / "SD_COMMON_1.sav", fs::last_write_time(program));
  link(playerSaves / "SD_COMMON_1.sav", root / "icon-prefix/share/icons/hicolor/scalable/apps/vellmoor.svg");
  link("../games/vellmoor/Fonts", root / "entry-link-prefix/share/applications/vellmoor.desktop");
  link("Maps", root / "list-prefix/share/games/vellmoor/installed.txt");
  fs::create_directories(root / "hard-prefix/share/games/vellmoor/Maps");
  fs::create_hard_link(playerSaves / "SD_COMMON_2.sav", root / "hard-prefix/share/games/vellmoor/Maps/cottage.tmx");
  fs::last_write_time(playerSaves / "SD_COMMON_2.sav", fs::last_write_time(dataFile));
  fs::create_directories(root / "icons-prefix/share");
  std::ofstream(root / "icons-prefix/share/icons") << "not a folder";
  link(root / "no-apps", root / "apps-nowhere-prefix/share/applications");
  // Files of an earlier installation, which are replaced.
  for (const char* file :
       {"bin/vellmoor", "share/games/vellmoor/installed.txt", "share/games/vellmoor/Maps/moor.tmx"}) {
    fs::create_directories((root / "earlier-prefix" / file).parent_path());
    std::ofstream(root / "earlier-prefix" / file) << "installed before";
  }
  // A folder on the way that the installing user cannot write: to an ordinary user, one that it made read-only; to
  // root, one of another user's, once root is stripped of its power over what others own.
  const bool isRoot = getuid() == 0;
  const std::string withoutRoot = isRoot ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
  const fs::path unwritable = root / "unwritable-prefix/share";
  fs::create_directories(unwritable);
  if (isRoot)
    ASSERT_EQ(chown(unwritable.c_str(), 65534, 65534), 0);
  else
    fs::permissions(unwritable, fs::perms(0555));
  // A folder on the way that the user may write but not enter, made so for its case alone, as it cannot be listed;
  // and a program's folder there already that the user cannot write.
  const fs::path unsearchable = root / "unsearchable-prefix/share", unwritableBin = root / "unwritable-bin-prefix/bin";
  fs::create_directories(unsearchable);
  fs::create_directories(unwritableBin);
  if (isRoot)
    ASSERT_EQ(chown(unwritableBin.c_str(), 65534, 65534), 0);
  else
    fs::permissions(unwritableBin, fs::perms(0555));
  // A bin folder that is a link elsewhere, as dotfiles managers lay out ~/.local/bin; and a stage for the root folder
  // where bin leads to usr/bin, as on most systems today.
  fs::create_directories(root / "dotfiles/bin");
  link(root / "dotfiles/bin", root / "dotfiles-prefix/bin");
  const std::string dotfilesFirst = "PATH=" + Quoted(root.string() + "/dotfiles/bin:" + std::getenv("PATH"));
  // Other names for those folders on PATH: one for the bin folder alone, and one for the whole prefix, beside whose
  // bin folder the game finds the same data.
  fs::create_symlink(root / "dotfiles/bin", root / "bin-link");
  fs::create_symlink(root / "dotfiles-prefix", root / "prefix-link");
  fs::create_directories(root / "merged-stage/usr/bin");
  fs::create_symlink("usr/bin", root / "merged-stage/bin");
  // A ".." after a link that leads the desktop entry's prefix to a name that is not UTF-8, and one into the home of
  // the user who runs sudo.
  fs::create_symlink(root / "lat\xe9in/sub", root / "to-latin");
  fs::create_symlink(otherHome, root / "into-other-home");
  // Another user's data folder, with a folder in it that only they may enter, and another's files where the program
  // and the list go, which only root can make.
  const fs::path othersMaps = root / "others-data-prefix/share/games/vellmoor/Maps";
  if (isRoot) {
    fs::create_directories(othersMaps);
    for (const fs::path& path : {othersMaps.parent_path(), othersMaps})
      ASSERT_EQ(chown(path.c_str(), otherUser, otherGroup), 0);
    fs::permissions(othersMaps.parent_path(), fs::perms(0750));
    fs::permissions(othersMaps, fs::perms(0700));
    for (const char* file :
         {"others-file-prefix/bin/vellmoor", "others-list-prefix/share/games/vellmoor/installed.txt"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "another's";
      ASSERT_EQ(chown((root / file).c_str(), otherUser, otherGroup), 0);
    }
  }
  const passwd* me = getpwuid(getuid());
  const std::string installer = me ? me->pw_name : "user " + std::to_string(getuid());
  struct Case {
    const char* what;
    std::string environment;
    std::string prefix;
    /// What the refusal says is at risk; nothing where the prefix is let through.
    std::string risk;
    /// The prefix that the refusal offers instead, if any.
    fs::path instead;
    /// The prefix as the refusal names it, if not as given.
    std::string named = {};
    /// The build's data folder, if not this build's.
    fs::path data = {};
    /// Who runs the guard, as a prefix such as "setpriv …", if not this user.
    std::string as = {};
    /// A folder that only its owner may read and write, and not enter, while the guard runs.
    fs::path locked = {};
  };
  const std::string inSaves = " would lie in the save folder " + saves.string() +
                              ", and the installation would write its files among the saves";
  const std::string split = " holds a \";\" or a line break, which CMake cannot install through or check.";
  std::vector<Case> cases = {
      {"a prefix in the save folder", withHome, (saves / "games").string(),
       (saves / "games/share/games/vellmoor").string() + inSaves, local},
      {"a prefix that leads into the save folder by a link", withHome, root.string() + "//share/vellmoor/",
       "(by a symbolic link, " + (saves / "share/games/vellmoor").string() + ")" + inSaves, local},
      {"a relative XDG_DATA_HOME, which the game ignores", "XDG_DATA_HOME=share HOME=" + Quoted(home),
       (saves / "games").string(), (saves / "games/share/games/vellmoor").string() + inSaves, local},
      {"a save folder in the data folder, with ~/.local at risk too",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(home.string() + "//.local/share/games/vellmoor/Saves/"),
       local.string(),
       "the save folder " + (local / "share/games/vellmoor/Saves/vellmoor").string() +
           " would lie in the game's data folder " + (local / "share/games/vellmoor").string() +
           ", and removing the game would take the saves with it",
       ""},
      {"no home but the user database's", "-u HOME -u XDG_DATA_HOME", (root / "nowhere").string(),
       " would lie in the save folder " + userSaves, userLocal},
      {"a prefix whose \"..\" follows a link into the save folder", withHome, "/" + root.string() + "/deep-saves/../x",
       "(by a symbolic link, " + (saves / "x/share/games/vellmoor").string() + ")" + inSaves, local},
      {"a data home whose \"..\" follows a link", "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "away/.."),
       (root / "real/vellmoor/games").string(), " would lie in the save folder " + (root / "away/../vellmoor").string(),
       local},
      {"a save folder where the program goes", "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "xdg-bin"),
       (root / "bin-prefix").string(),
       (root / "bin-prefix/bin").string() + " would lie in the save folder " + (root / "xdg-bin/vellmoor").string(),
       local},
      {"a save folder where the desktop entry goes",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "xdg-apps"), (root / "apps-prefix").string(),
       (root / "apps-prefix/share/applications").string() + " would lie in the save folder " +
           (root / "xdg-apps/vellmoor").string(),
       local},
      {"sounds that an earlier installation left leading into the save folder", withHome,
       (root / "audio-prefix").string(),
       (root / "audio-prefix/share/games/vellmoor/Audio").string() + " (by a symbolic link, " +
           (saves / "sounds").string() + ")" + inSaves,
       local},
      {"under sudo, the save folder of the user who ran it", withHome + " " + underSudo, otherSaves + "/games",
       " would lie in the save folder " + otherSaves, "/usr/local"},
      {"a program's folder that leads into a save folder",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "xdg-linked"), (root / "linked-prefix").string(),
       (root / "linked-prefix/bin").string() + " (by a symbolic link, " + (root / "xdg-linked/vellmoor").string() +
           ") would lie in the save folder " + (root / "xdg-linked/vellmoor").string(),
       local},
      {"a link whose target is relative", withHome, (root / "relative-saves/games").string(),
       "(by a symbolic link, " + (saves / "games/share/games/vellmoor").string() + ")" + inSaves, local},
      {"a loop of links", withHome, (root / "loop-a/games").string(),
       (root / "loop-a/games/share/games/vellmoor").string() + " leads through more than 40 symbolic links", local},
      {"a DESTDIR that leads to the root folder", withHome + " DESTDIR=" + Quoted(root / "to-root"),
       (saves / "games").string(),
       "(by a symbolic link, " + (saves / "games/share/games/vellmoor").string() + ")" + inSaves, local,
       (root / "to-root").string() + (saves / "games").string()},
      {"an XDG_DATA_HOME that begins with ~, which the game ignores",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME='~/data'", saves.string(),
       (saves / "share/games/vellmoor").string() + inSaves, local},
      {"the saves of a game started without XDG_DATA_HOME",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "data"), (saves / "games").string(),
       (saves / "games/share/games/vellmoor").string() + inSaves, local},
      {"under sudo, a prefix in the home of the user who ran it", withHome + " " + underSudo,
       otherHome + "/data/vellmoor", " would lie in " + otherHome + ", the home of the user who ran sudo",
       "/usr/local"},
      {"a prefix that the shell did not expand", withHome, "~/.local/share/vellmoor",
       "the shell did not expand its \"~\"", saves},
      {"a prefix that the shell did not expand into another's home", withHome, "~nobody/games",
       "the shell did not expand its \"~\"", ""},
      {"a prefix with a line break", withHome, root.string() + "/new\nline", "may hold no line break", "",
       root.string() + "/new\\nline"},
      {"a prefix with a \";\"", withHome, root.string() + "/semi;colon", "may hold no \";\" or backslash", ""},
      {"a prefix with a tab", withHome, root.string() + "/a\ttab", "may hold no line break, tab or other control", "",
       root.string() + "/a\\ttab"},
      {"a prefix with a \"%\"", withHome, (root / "100% fun").string(),
       "may hold no \"%\", as desktops would not start the game from its desktop entry", ""},
      {"a link to the save folder where the desktop entry goes", withPlayer, (root / "entry-prefix").string(),
       (root / "entry-prefix/share/applications/vellmoor.desktop").string() + " is a symbolic link to " +
           playerSaves.string() + ", where the installation would put a file. Remove it, or choose another prefix",
       player / ".local"},
      {"links to a folder of another's where a data file goes", withHome, (root / "data-prefix").string(),
       (root / "data-prefix/share/games/vellmoor/Maps/moor.tmx").string() +
           " is a symbolic link to ../../../../../to-private, where",
       local},
      {"a folder where the program goes", withHome, (root / "folder-prefix").string(),
       (root / "folder-prefix/bin/vellmoor").string() + " is a folder, where the installation would put a file", local},
      {"a link to a save, which CMake takes for the program as it was installed", withPlayer,
       (root / "program-prefix").string(),
       (root / "program-prefix/bin/vellmoor").string() + " is a symbolic link to " +
           (playerSaves / "SD_COMMON_1.sav").string() + ", where the installation would put a file",
       player / ".local"},
      {"a link where the icon goes", withPlayer, (root / "icon-prefix").string(),
       (root / "icon-prefix/share/icons/hicolor/scalable/apps/vellmoor.svg").string() + " is a symbolic link to ",
       player / ".local"},
      {"a link where the desktop entry goes, to a folder that the installation makes", withHome,
       (root / "entry-link-prefix").string(),
       (root / "entry-link-prefix/share/applications/vellmoor.desktop").string() +
           " is a symbolic link to ../games/vellmoor/Fonts, where",
       local},
      {"a link where the list goes, to a folder that the installation makes", withHome, (root / "list-prefix").string(),
       (root / "list-prefix/share/games/vellmoor/installed.txt").string() + " is a symbolic link to Maps, where",
       local},
      {"a save by a second name where a data file goes", withPlayer, (root / "hard-prefix").string(),
       (root / "hard-prefix/share/games/vellmoor/Maps/cottage.tmx").string() +
           " is a file with other names, by hard links, which the installation could give its mode. Remove it",
       player / ".local"},
      {"a file where a folder goes", withHome, (root / "icons-prefix").string(),
       (root / "icons-prefix/share/icons").string() +
           " is a file, where the installation would make a folder. Remove it, or choose another prefix",
       local},
      {"a link that leads nowhere where a folder goes", withHome, (root / "apps-nowhere-prefix").string(),
       (root / "apps-nowhere-prefix/share/applications").string() + " is a symbolic link to " +
           (root / "no-apps").string() + ", which leads nowhere, where the installation would make a folder",
       local},
      {.what = "a folder on the way that the user cannot write",
       .environment = withHome,
       .prefix = (root / "unwritable-prefix").string(),
       .risk = installer + " cannot write " + unwritable.string() + ". " +
               (isRoot ? "Choose a place that you can write." : "Install it for yourself with --prefix ~/.local"),
       .instead = "",
       .as = withoutRoot},
      {"an empty prefix, which is the root folder", withHome + " DESTDIR=" + Quoted(root / "folder-prefix"), "",
       (root / "folder-prefix/bin/vellmoor").string() + " is a folder, where", "", (root / "folder-prefix").string()},
      {"saves that lead into a folder with a \";\"", "-u XDG_DATA_HOME HOME=" + Quoted(splitHome),
       (root / "into-split").string(),
       "the save folder " + (splitHome / ".local/share/vellmoor").string() + " (by a symbolic link, " +
           splitSaves.string() + ")" + split,
       ""},
      {"a prefix that leads into a folder with a \";\"", withHome, (root / "into-split").string(),
       (root / "into-split/share/games/vellmoor").string() + " (by a symbolic link, " +
           (root / "x;y/share/games/vellmoor").string() + ")" + split,
       local},
      {"a data home with a \";\"", "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(splitDataHome),
       (root / "into-split-data").string(), "XDG_DATA_HOME " + splitDataHome.string() + split, ""},
      {"a home with a \";\"", "-u XDG_DATA_HOME HOME=" + Quoted(root / "h;me"), (root / "games").string(),
       "the home folder " + (root / "h;me").string() + split, ""},
      {"a DESTDIR with a \";\"", withHome + " DESTDIR=" + Quoted(root / "s;t"), (root / "games").string(),
       "DESTDIR " + (root / "s;t").string() + split + " Stage it elsewhere.", ""},
      {"build data with a \";\" in a name", withHome, (root / "games").string(),
       "in the build's data, " + (root / "split-data/a;b").string() + split, "", "", root / "split-data"},
      {"saves that lead into a folder with a line break", "-u XDG_DATA_HOME HOME=" + Quoted(brokenHome),
       (root / "games").string(),
       "the save folder " + (brokenHome / ".local/share/vellmoor").string() + " (by a symbolic link, " + root.string() +
           "/x\\ny/share/games/vellmoor)" + split,
       ""},
      {"a prefix that leads into a folder with a line break", withHome, (root / "into-broken").string(),
       (root / "into-broken/share/games/vellmoor").string() + " (by a symbolic link, " + root.string() +
           "/x\\ny/share/games/vellmoor)" + split,
       local},
      {"a data home with a line break", "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "d\ne"),
       (root / "games").string(), "XDG_DATA_HOME " + root.string() + "/d\\ne" + split, ""},
      {"a home with a line break", "-u XDG_DATA_HOME HOME=" + Quoted(root / "h\nme"), (root / "games").string(),
       "the home folder " + root.string() + "/h\\nme" + split, ""},
      {"build data with a line break in a name", withHome, (root / "games").string(),
       "in the build's data, " + root.string() + "/broken-data/a\\nb" + split, "", "", root / "broken-data"},
      {"a prefix with a carriage return", withHome, root.string() + "/carriage\rreturn",
       "may hold no line break, tab or other control", "", root.string() + "/carriage\\x0dreturn"},
      {"a prefix with an escape", withHome, root.string() + "/escape\x1b[0m",
       "may hold no line break, tab or other control", "", root.string() + "/escape\\x1b[0m"},
      {"a prefix that is not UTF-8", withHome, root.string() + "/lat\xe9in",
       "a prefix must be UTF-8 text, as the desktop entry that names it must be", "", root.string() + "/lat\\xe9in"},
      {"a \"%\" that a \"..\" after a link leads to", withHome, (root / "to-pct/../p").string(),
       "may hold no \"%\", as desktops would not start the game from its desktop entry, and the desktop entry would "
       "name it " +
           (root / "pct%dir/p").string() + ". Choose another prefix.",
       ""},
      {"a prefix whose \"..\" follows no link", withHome, (local / "share/none/../vellmoor/games").string(),
       (local / "share/none/../vellmoor/games/share/games/vellmoor").string() + inSaves, local},
      {"a program's folder in a loop of links", withHome, (root / "loop-prefix").string(),
       (root / "loop-prefix/bin").string() + " leads through more than 40 symbolic links", local},
      {"a chain of 40 links", withHome, (root / "chain40-1/games").string(),
       (root / "chain40-1/games/share/games/vellmoor").string() + " (by a symbolic link, " +
           (saves / "games/share/games/vellmoor").string() + ")" + inSaves,
       local},
      {"a chain of 41 links", withHome, (root / "chain41-1/games").string(),
       (root / "chain41-1/games/share/games/vellmoor").string() + " leads through more than 40 symbolic links", local},
      {"a prefix with a backslash", withHome, root.string() + "/back\\slash", "or backslash", "",
       root.string() + "/back\\\\slash"},
      {"under sudo, a prefix that leads by a link into the home of the user who ran it", withHome + " " + underSudo,
       (root / "into-other-home/data").string(),
       "(by a symbolic link, " + otherHome + "/data/share/games/vellmoor) would lie in " + otherHome +
           ", the home of the user who ran sudo",
       "/usr/local"},
      {"under doas, a prefix in the home of the user who ran it", withHome + " DOAS_USER=" + otherName,
       otherHome + "/data/vellmoor", " would lie in " + otherHome + ", the home of the user who ran doas",
       "/usr/local"},
      {"under pkexec, a prefix in the home of the user who ran it",
       withHome + " PKEXEC_UID=" + std::to_string(otherUser), otherHome + "/data/vellmoor",
       " would lie in " + otherHome + ", the home of the user who ran pkexec", "/usr/local"},
      {"a prefix with a surrogate, which is not UTF-8", withHome, root.string() + "/sur\xed\xa0\x80rogate",
       "a prefix must be UTF-8 text", "", root.string() + "/sur\\xed\\xa0\\x80rogate"},
      {"a prefix with an overlong slash, which is not UTF-8", withHome, root.string() + "/over\xc0\xaflong",
       "a prefix must be UTF-8 text", "", root.string() + "/over\\xc0\\xaflong"},
      {"a prefix with a delete", withHome, root.string() + "/de\x7flete",
       "may hold no line break, tab or other control", "", root.string() + "/de\\x7flete"},
      {"a name that is not UTF-8, which a \"..\" after a link leads to", withHome, (root / "to-latin/../p").string(),
       "a prefix must be UTF-8 text, as the desktop entry that names it must be, for desktops to read it, and the "
       "desktop entry would name it " +
           root.string() + "/lat\\xe9in/p. Choose another prefix.",
       ""},
      {.what = "a folder on the way that the user may write but not enter",
       .environment = withHome,
       .prefix = (root / "unsearchable-prefix").string(),
       .risk = installer + " cannot write " + unsearchable.string() + ". " +
               (isRoot ? "Choose a place that you can write." : "Install it for yourself with --prefix ~/.local"),
       .instead = "",
       .as = withoutRoot,
       .locked = unsearchable},
      {.what = "a program's folder there that the user cannot write",
       .environment = withHome,
       .prefix = (root / "unwritable-bin-prefix").string(),
       .risk = installer + " cannot write " + unwritableBin.string() + ". " +
               (isRoot ? "Choose a place that you can write." : "Install it for yourself with --prefix ~/.local"),
       .instead = "",
       .as = withoutRoot},
      {"a bin folder that PATH holds by the name that it leads to", withHome + " " + dotfilesFirst,
       (root / "dotfiles-prefix").string(),
       (root / "dotfiles/bin/vellmoor").string() + " would be the game too, as " +
           (root / "dotfiles-prefix/bin").string() + " leads to " + (root / "dotfiles/bin").string() +
           ", and started by its name from a PATH that holds " + (root / "dotfiles/bin").string() +
           ", as yours does, it would look for its data in " + (root / "dotfiles/share/games/vellmoor").string() +
           ", not in " + (root / "dotfiles-prefix/share/games/vellmoor").string() + ", where this installation puts it",
       isRoot ? fs::path("/usr/local") : local},
      {"a bin folder that PATH holds by a link of its own",
       withHome + " PATH=" + Quoted(root.string() + "/bin-link:" + std::getenv("PATH")),
       (root / "dotfiles-prefix").string(),
       (root / "bin-link/vellmoor").string() + " would be the game too, as " + (root / "bin-link").string() + " and " +
           (root / "dotfiles-prefix/bin").string() + " are the one folder " + (root / "dotfiles/bin").string() +
           ", and started by its name from a PATH that holds " + (root / "bin-link").string() +
           ", as yours does, it would look for its data in " + root.string() + "/share/games/vellmoor, not in ",
       isRoot ? fs::path("/usr/local") : local},
      {"a bin folder that PATH holds through a link to the prefix",
       withHome + " PATH=" + Quoted(root.string() + "/prefix-link/bin:" + std::getenv("PATH")),
       (root / "dotfiles-prefix").string(), "", ""},
      {"the root folder, staged where bin leads to usr/bin", withHome + " DESTDIR=" + Quoted(root / "merged-stage"), "",
       (root / "merged-stage/usr/bin/vellmoor").string() + " would be the game too, as " +
           (root / "merged-stage/bin").string() + " leads to " + (root / "merged-stage/usr/bin").string() +
           ", and started by its name from a PATH that holds /usr/bin before /bin, as the usual one does, it would "
           "look for its data in " +
           (root / "merged-stage/usr/share/games/vellmoor").string() + ", not in " +
           (root / "merged-stage/share/games/vellmoor").string(),
       "/usr/local", (root / "merged-stage").string()},
      {"a bin folder that is a link elsewhere, as dotfiles managers make it", withHome,
       (root / "dotfiles-prefix").string(), "", ""},
      {"a prefix in a folder whose name begins with the save folder's", withHome, (local / "share/vellmoor2").string(),
       "", ""},
      {"the usual prefix", withHome, local.string(), "", ""},
      {"sounds that lead elsewhere", withHome, (root / "fine-prefix").string(), "", ""},
      {"files of an earlier installation", withHome, (root / "earlier-prefix").string(), "", ""},
      {"a staged installation", withHome + " DESTDIR=" + Quoted(root / "stage"), (saves / "games").string(), "", ""},
      {"under sudo, a prefix for every user", withHome + " " + underSudo, (root / "every-user").string(), "", ""},
      {"a data home through a loop of links, which holds no saves",
       "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(root / "loop-a"), local.string(), "", ""},
      {"under sudo by a user that the user database does not know", withHome + " SUDO_UID=2147483646",
       (root / "every-user").string(), "", ""},
  };
  if (isRoot) {
    const std::string others = std::string(" is a ") + "{} of " + otherName + "'s, and the installation ";
    cases.push_back({"another user's data folder", withHome, (root / "others-data-prefix").string(),
                     othersMaps.parent_path().string() + fmt::format(fmt::runtime(others), "folder") +
                         "writes into no folder of another user's, nor sets its mode. Remove it",
                     local});
    for (const char* file : {"bin/vellmoor", "share/games/vellmoor/installed.txt"}) {
      const fs::path prefix = root / (file[0] == 'b' ? "others-file-prefix" : "others-list-prefix");
      cases.push_back({"another user's file where a file goes", withHome, prefix.string(),
                       (prefix / file).string() + fmt::format(fmt::runtime(others), "file") +
                           "replaces no file of another user's. Remove it",
                       local});
    }
  }
  // A home that is the root folder would hold every prefix; some system users have one.
  setpwent();
  for (const passwd* entry = getpwent(); entry; entry = getpwent()) {
    if (entry->pw_uid != getuid() && std::string_view(entry->pw_dir) == "/") {
      cases.push_back({"under sudo by a user whose home is the root folder",
                       withHome + " SUDO_UID=" + std::to_string(entry->pw_uid), (root / "every-user").string(), "",
                       ""});
      break;
    }
  }
  endpwent();
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    const std::set<fs::path> before = Listing(root);
    std::string said;
    const fs::path data = refused.data.empty() ? ProgramFolder() / "data" : refused.data;
    if (!refused.locked.empty()) fs::permissions(refused.locked, fs::perms(0600));
    const int status =
        Shell(fmt::format("{} env {} cmake -DCMAKE_INSTALL_PREFIX={} -Dvellmoor_data={} -P {}", refused.as,
                          refused.environment, Quoted(refused.prefix), Quoted(data), Quoted(VELLMOOR_INSTALL_GUARD)),
              root / "said", said);
    if (!refused.locked.empty()) fs::permissions(refused.locked, fs::perms(0755));
    fs::remove(root / "said");
    EXPECT_THAT(Changes(before, Listing(root)), testing::IsEmpty()) << said;
    if (refused.risk.empty()) {
      EXPECT_EQ(status, 0) << said;
      continue;
    }
    EXPECT_NE(status, 0) << said;
    // The refusal as the user reads it, on a line of its own, however long.
    std::string message;
    for (std::istringstream lines(said); std::getline(lines, message) && !message.starts_with("   Not installing");) {
    }
    const std::string named = refused.named.empty() ? Tidy(refused.prefix) : refused.named;
    EXPECT_THAT(message, testing::HasSubstr("Not installing into " + named + ": "));
    EXPECT_THAT(message, testing::HasSubstr(refused.risk));
    EXPECT_EQ(message.find("//"), std::string::npos) << said;
    if (refused.instead.empty()) {
      EXPECT_EQ(message.find("such as"), std::string::npos) << said;
    } else {
      EXPECT_THAT(message, testing::HasSubstr("such as " + refused.instead.string() + "."));
    }
  }
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
  EXPECT_FALSE(fs::exists(saves));

  // Without the build's data folder, it cannot know what would be installed.
  std::string said;
  EXPECT_NE(Shell(fmt::format("env {} cmake -DCMAKE_INSTALL_PREFIX={} -P {}", withHome, Quoted(root / "games"),
                              Quoted(VELLMOOR_INSTALL_GUARD)),
                  root / "said", said),
            0);
  EXPECT_THAT(said, testing::HasSubstr("vellmoor_data must name the build's data folder")) << said;
  fs::remove(root / "said");

  // The installation asks the same before it installs anything, also where CMake would make a "~" the home. A folder
  // where a file goes keeps its mode and stays empty, and the saves stay as they were, byte for byte and with their
  // modes, also once the README's lines have removed what was installed.
  std::map<fs::path, std::pair<std::string, fs::perms>> saved;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (fs::is_regular_file(entry.symlink_status()) && entry.path().extension() == ".sav")
      saved[entry.path()] = {Read(entry.path()), entry.symlink_status().permissions()};
  }
  const Installation installation;
  struct Refused {
    std::string environment, prefix, as = {};
    /// The prefix as the refusal names it, if not as given.
    std::string named = {};
  };
  std::vector<Refused> installations = {
      {withHome, (saves / "games").string()},
      {withHome, "~/.local/share/vellmoor"},
      {withPlayer, (root / "entry-prefix").string()},
      {withHome, (root / "data-prefix").string()},
      {withHome, (root / "folder-prefix").string()},
      {"-u XDG_DATA_HOME HOME=" + Quoted(splitHome), (root / "into-split").string()},
      {"HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(splitDataHome), (root / "into-split-data").string()},
      {withPlayer, (root / "program-prefix").string()},
      {withPlayer, (root / "icon-prefix").string()},
      {withHome, (root / "entry-link-prefix").string()},
      {withHome, (root / "list-prefix").string()},
      {withPlayer, (root / "hard-prefix").string()},
      {withHome, (root / "icons-prefix").string()},
      {withHome, (root / "apps-nowhere-prefix").string()},
      {withHome, (root / "unwritable-prefix").string(), withoutRoot},
      // As `--prefix /` gives the installation the prefix "".
      {withHome + " DESTDIR=" + Quoted(root / "folder-prefix"), "/", "", (root / "folder-prefix").string()},
      {withHome, (root / "to-pct/../p").string()},
      {withHome, root.string() + "/lat\xe9in", "", root.string() + "/lat\\xe9in"},
      {withHome, (root / "unwritable-bin-prefix").string(), withoutRoot},
      {withHome + " " + dotfilesFirst, (root / "dotfiles-prefix").string()},
      {withHome + " DESTDIR=" + Quoted(root / "merged-stage"), "/", "", (root / "merged-stage").string()},
  };
  if (isRoot) installations.push_back({withHome, (root / "others-data-prefix").string()});
  for (const auto& [environment, prefix, as, named] : installations) {
    SCOPED_TRACE(prefix);
    const std::set<fs::path> before = Listing(root);
    EXPECT_NE(installation.Run(environment, prefix, said, as), 0) << said;
    EXPECT_THAT(said, testing::HasSubstr("   Not installing into " + (named.empty() ? prefix : named) + ": "));
    EXPECT_THAT(Changes(before, Listing(root)), testing::IsEmpty()) << said;
    if (fs::path(prefix).is_absolute() && prefix != "/") Uninstall(prefix, installation.Folder() / "removed", said);
    EXPECT_THAT(Changes(before, Listing(root)), testing::IsEmpty()) << said;
  }
  EXPECT_GE(saved.size(), 5u);
  for (const auto& [kept, as] : saved) {
    EXPECT_EQ(Read(kept), as.first) << kept;
    EXPECT_EQ(fs::status(kept).permissions(), as.second) << kept;
  }
  EXPECT_EQ(fs::status(root / "private").permissions(), fs::perms(0750));
  EXPECT_TRUE(fs::is_empty(root / "private"));
  if (isRoot) {
    EXPECT_EQ(fs::status(othersMaps).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(othersMaps.parent_path()).permissions(), fs::perms(0750));
  }
}

// Where the installing user cannot write the prefix, as only root can write /usr/local, both ways are offered at once.
TEST(InstalledGame, RefusesAPrefixThatTheUserCannotWrite) {
  const bool isRoot = getuid() == 0;
  const std::string somebody = isRoot ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  if (!isRoot && access("/usr/local", W_OK) == 0) GTEST_SKIP() << "this user may write /usr/local";
  // That user may not be able to read the build, so it installs from a copy that it can.
  const Installation installation(somebody);
  if (isRoot && !CanRead(somebody, installation.Folder()))
    GTEST_SKIP() << "user 65534 cannot reach the temporary folder " << installation.Folder();
  const ReapedFolder folder(somebody);
  std::string said;
  const passwd* user = getpwuid(isRoot ? 65534 : getuid());
  const std::string name = user ? user->pw_name : "user " + std::to_string(getuid());
  // Installed where it is used, or staged, where someone else installs it.
  const std::pair<std::string, std::string> cases[] = {
      {"",
       "/usr/local: " + name +
           " cannot write /usr/local. Install it for yourself with --prefix ~/.local, or for every user with sudo."},
      {"DESTDIR=/usr", "/usr/usr/local: " + name + " cannot write /usr. Choose a place that you can write."},
  };
  for (const auto& [environment, refusal] : cases) {
    const std::string withHome = "-u XDG_DATA_HOME HOME=" + Quoted(folder.path / "home") + " " + environment;
    EXPECT_NE(installation.Run(withHome, "/usr/local", said, somebody), 0) << said;
    EXPECT_THAT(std::regex_replace(said, std::regex(R"(\s+)"), " "),
                testing::HasSubstr("Not installing into " + refusal));
  }
}

// CMake lists what it installed in the build folder once it has installed everything else, so a user who cannot write
// there is refused before anything is written, rather than failing at the end.
TEST(InstalledGame, RefusesABuildFolderThatTheUserCannotWrite) {
  const bool isRoot = getuid() == 0;
  const std::string somebody = isRoot ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  // As root, the copy that the installation runs from is root's; otherwise it is made read-only for the while.
  const Installation installation(somebody);
  if (isRoot && !CanRead(somebody, installation.Folder()))
    GTEST_SKIP() << "user 65534 cannot reach the temporary folder " << installation.Folder();
  const ReapedFolder folder(somebody);
  const fs::path prefix = folder.path / "prefix";
  fs::create_directories(prefix);
  if (isRoot) {
    ASSERT_EQ(chown(prefix.c_str(), 65534, 65534), 0);
  } else {
    fs::permissions(installation.Folder(), fs::perms(0555));
  }
  std::string said;
  const int status =
      Shell(installation.Command("-u XDG_DATA_HOME HOME=" + Quoted(folder.path / "home"), prefix, somebody),
            folder.path / "said", said);
  if (!isRoot) fs::permissions(installation.Folder(), fs::perms(0755));
  EXPECT_NE(status, 0) << said;
  const passwd* user = getpwuid(isRoot ? 65534 : getuid());
  const std::string name = user ? user->pw_name : "user " + std::to_string(getuid());
  EXPECT_THAT(
      std::regex_replace(said, std::regex(R"(\s+)"), " "),
      testing::HasSubstr("Not installing into " + prefix.string() + ": " + name + " cannot write the build folder " +
                         installation.Folder().string() + ", where CMake lists what it installed once it is done."));
  EXPECT_TRUE(fs::is_empty(prefix)) << said;
}

// Installed as the README says, into ~/.local, where the saves are ~/.local/share/vellmoor, and removed so.
TEST(InstalledGame, KeepsItsFilesOutOfTheSaveFolderAndPlaysFromWhereItIsInstalled) {
  const ReapedFolder folder;
  const fs::path home = folder.path / "home", prefix = home / ".local", saves = prefix / "share/vellmoor";
  fs::create_directories(folder.path / "elsewhere/no-programs");
  const std::set<fs::path> buildFolder = BuildFolder();
  const Installation installation;
  std::string said;
  ASSERT_EQ(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(home), prefix, said), 0) << said;
  ASSERT_TRUE(fs::exists(prefix / "bin/vellmoor")) << said;
  EXPECT_THAT(said, testing::Not(testing::HasSubstr("Up-to-date"))) << "a first installation";
  EXPECT_FALSE(fs::exists(saves)) << "installed into the save folder";
  EXPECT_THAT(Changes(buildFolder, BuildFolder()), testing::IsEmpty()) << "made by the installation";
  EXPECT_NE(Read(prefix / "share/applications/vellmoor.desktop").find("Exec=\"" + prefix.string() + "/bin/vellmoor\""),
            std::string::npos);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.is_symlink()) {
      EXPECT_TRUE(IsIn(fs::weakly_canonical(entry.path()), fs::canonical(prefix)))
          << entry.path() << " links to " << fs::read_symlink(entry.path());
    }
  }
  // Under umask 077, and with the folders above the prefix made by the installation too.
  ExpectReadableByEveryUser(prefix, home);
  // The list beside the data names what the build folder's does, and itself.
  std::vector<std::string> listed = Lines(ListOf(prefix)), manifest = Lines(installation.Manifest());
  std::ranges::sort(listed);
  std::ranges::sort(manifest);
  EXPECT_EQ(listed, manifest);
  EXPECT_TRUE(std::ranges::binary_search(listed, ListOf(prefix).string()));
  // Each of them is a path that the guard checks before anything is installed.
  const std::string checking = fmt::format(
      "env -u XDG_DATA_HOME HOME={} cmake -DCMAKE_INSTALL_PREFIX={} -Dvellmoor_data={} "
      "-Dvellmoor_show_paths=ON -P {}",
      Quoted(home), Quoted(prefix), Quoted(ProgramFolder() / "data"), Quoted(VELLMOOR_INSTALL_GUARD));
  ASSERT_EQ(Shell(checking, folder.path / "checked", said), 0) << said;
  const std::vector<std::string> checkedLines = Lines(folder.path / "checked");
  const std::set<std::string> checked(checkedLines.begin(), checkedLines.end());
  for (const std::string& file : listed) EXPECT_TRUE(checked.contains(file)) << file << " is installed unchecked";

  {
    const VirtualDisplay display;
    Game game({prefix / "bin/vellmoor"}, folder.path / "elsewhere", home, folder.path / "game.log");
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.HowItEnded() << ". " << game.Said();
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves))
    EXPECT_EQ(entry.path().extension(), ".sav") << entry.path();
  EXPECT_TRUE(fs::is_empty(folder.path / "elsewhere/no-programs"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "elsewhere"), {}), 1) << "wrote where it was started";

  // A new game, played through the installed data alone.
  const std::string play = fmt::format("{} --data {} --save-dir {} {}", Quoted(ProgramFolder() / "vellmoor-drive"),
                                       Quoted(prefix / "share/games/vellmoor"), Quoted(folder.path / "drive"),
                                       Quoted(ProgramFolder() / "plays/new-game.play"));
  EXPECT_EQ(Shell(play, folder.path / "played", said), 0) << said;

  // Removed as the README says, it leaves the saves and nothing else.
  ASSERT_EQ(Uninstall(prefix, folder.path / "removed", said), 0) << said;
  ExpectOnlyFoldersLeft(prefix, saves);
  EXPECT_TRUE(fs::exists(saves / "SD_ORIGINAL_1_0.sav"));
  EXPECT_THAT(Changes(buildFolder, BuildFolder()), testing::IsEmpty()) << "made by playing";
}

/// A desktop entry's string as it reads, with the escapes of the entry's strings undone.
std::string FromEntryString(const std::string& value) {
  std::string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] != '\\' || at + 1 == value.size()) {
      text += value[at];
      continue;
    }
    const char escaped = value[++at];
    text += escaped == 's' ? ' ' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
  }
  return text;
}

/// The program that an entry's Exec string runs, where that is one quoted argument and nothing else: within the
/// quotes a backslash takes the next character as it is, and "%%" stands for "%". Nothing if it is not so written.
std::string QuotedProgram(const std::string& exec) {
  if (exec.size() < 2 || exec.front() != '"' || exec.back() != '"') return "";
  std::string program;
  for (std::size_t at = 1; at + 1 < exec.size(); ++at) {
    const char next = exec[at + 1];
    if (exec[at] == '\\' && at + 2 < exec.size() && std::string_view("\"`$\\").find(next) != std::string::npos) {
      program += exec[++at];
    } else if (exec[at] == '%' && next == '%') {
      program += exec[++at];
    } else if (std::string_view("\"`$\\%").find(exec[at]) == std::string::npos) {
      program += exec[at];
    } else {
      return "";
    }
  }
  return program;
}

/// The value of `key` in the desktop entry `entry`.
std::string EntryValue(const fs::path& entry, const std::string& key) {
  for (const std::string& line : Lines(entry)) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return "";
}

/// Opens the desktop entry `entry` as a desktop does, by `gio launch`, started in `folder` with nothing in its
/// environment but folders there: no display, no D-Bus session and nothing to run on the PATH. It runs under strace,
/// which traces nothing but follows every process that gio starts, also the game that gio leaves behind, and ends only
/// once the last of them has. Gives gio's status, and what gio and the game said.
int Launch(const fs::path& entry, const fs::path& folder, std::string& said) {
  std::string environment;
  for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                               "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "TMPDIR", "PATH"}) {
    fs::create_directories(folder / variable);
    environment += fmt::format(" {}={}", variable, Quoted(folder / variable));
  }
  const std::string command = fmt::format(
      "cd {} && gio=$(command -v gio) && strace -f -qq -e trace=none -e signal=none -o /dev/null env -i{} "
      "\"$gio\" launch {}",
      Quoted(folder), environment, Quoted(entry));
  return Shell(command, folder / "said", said);
}

/// The processes that run `program`, of those whose program this user may see.
std::vector<std::string> Running(const fs::path& program) {
  std::vector<std::string> processes;
  std::error_code error;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    if (fs::read_symlink(process.path() / "exe", error) == program) processes.push_back(process.path().filename());
  }
  return processes;
}

// The desktop entry runs the installed program and shows its icon, however odd the prefix, and the desktop library
// that most desktops read entries with starts the game from it.
TEST(InstalledGame, NamesTheProgramAndIconInTheDesktopEntryAsTheyAre) {
  const ReapedFolder folder;
  const fs::path root = fs::canonical(folder.path);
  const Installation installation;
  for (const char* name : {"plain", "a $fun one", "a \"quoted\" `name`"}) {
    SCOPED_TRACE(name);
    const fs::path prefix = root / name, entry = prefix / "share/applications/vellmoor.desktop";
    const fs::path started = root / "started" / name;
    std::string said;
    // Not staged: the library looks for the program where Exec says.
    ASSERT_EQ(installation.Run("-u DESTDIR", prefix, said), 0) << said;
    EXPECT_EQ(Shell("desktop-file-validate " + Quoted(entry), root / "validated", said), 0) << said;
    EXPECT_EQ(said, "");
    EXPECT_EQ(QuotedProgram(FromEntryString(EntryValue(entry, "Exec"))), (prefix / "bin/vellmoor").string())
        << EntryValue(entry, "Exec");
    EXPECT_EQ(FromEntryString(EntryValue(entry, "Icon")),
              (prefix / "share/icons/hicolor/scalable/apps/vellmoor.svg").string());

    // The game, started without a display, ends at once and says so.
    EXPECT_EQ(Launch(entry, started, said), 0) << said;
    EXPECT_THAT(said, testing::HasSubstr("vellmoor: error: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
    EXPECT_THAT(Running(prefix / "bin/vellmoor"), testing::IsEmpty());
  }
}

// Installed for every user by root, and then by a user for themselves, from the one build folder: the first leaves
// its list there, which the second may not write. Each is then removed on its own.
TEST(InstalledGame, CanBeRemovedOnItsOwnBesideAnotherInstallationFromTheSameBuild) {
  const bool isRoot = getuid() == 0;
  // As root, the second installation is somebody else's; otherwise the first one's list is made read-only, which is
  // what another user's is to this one.
  // That user may not be able to read the build, so it installs from a copy that it can.
  const std::string somebody = isRoot ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  const Installation installation(somebody);
  if (isRoot && !CanRead(somebody, installation.Folder()))
    GTEST_SKIP() << "user 65534 cannot read the copy in " << installation.Folder();
  const ReapedFolder folder(somebody);
  const fs::path everyone = folder.path / "usr/local", home = folder.path / "home", own = home / ".local";
  std::string said;
  ASSERT_EQ(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(folder.path / "root"), everyone, said), 0) << said;
  fs::create_directories(folder.path / "tmp");
  if (isRoot) {
    fs::create_directories(home);
    for (const fs::path& path : {folder.path / "tmp", home, installation.Folder()})
      ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  } else {
    fs::permissions(installation.Manifest(), fs::perms(0444));
  }

  const std::string environment = "-u XDG_DATA_HOME HOME=" + Quoted(home) + " TMPDIR=" + Quoted(folder.path / "tmp");
  ASSERT_EQ(installation.Run(environment, own, said, somebody), 0) << said;
  EXPECT_THAT(Read(installation.Manifest()), testing::HasSubstr(own.string() + "/bin/vellmoor"));
  ExpectReadableByEveryUser(own, own);
  EXPECT_TRUE(fs::is_empty(folder.path / "tmp")) << "left in the temporary folder";

  // Removing the first leaves the second whole, and the other way round.
  ASSERT_EQ(Uninstall(everyone, folder.path / "removed", said), 0) << said;
  ExpectOnlyFoldersLeft(everyone);
  ExpectReadableByEveryUser(own, own);
  ASSERT_EQ(Uninstall(own, folder.path / "removed", said), 0) << said;
  ExpectOnlyFoldersLeft(own);
}

// Installed into a prefix whose bin folder is a link elsewhere, as dotfiles managers lay out ~/.local/bin, the game
// finds the data installed under the prefix as it was named, however it is started; and started through a link that
// lies beside another installation's data, which an empty folder stands for here, it takes its own all the same.
TEST(InstalledGame, FindsItsDataHoweverItIsStartedWhereItsFolderIsALink) {
  const ReapedFolder folder;
  const fs::path root = fs::canonical(folder.path), prefix = root / "pfx", bin = prefix / "bin";
  for (const char* made : {"pfx", "dotfiles/bin", "elsewhere/bin", "elsewhere/share/games/vellmoor", "started"})
    fs::create_directories(root / made);
  fs::create_symlink(root / "dotfiles/bin", bin);
  fs::create_symlink(bin / "vellmoor", root / "elsewhere/bin/vellmoor");
  const Installation installation;
  std::string said;
  ASSERT_EQ(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(root / "home"), prefix, said), 0) << said;

  // From its desktop entry, where without a display it stops once it has found its data.
  EXPECT_EQ(Launch(prefix / "share/applications/vellmoor.desktop", root / "launched", said), 0) << said;
  EXPECT_THAT(said, testing::HasSubstr("vellmoor: error: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));

  struct Way {
    const char* what;
    std::vector<std::string> command;
    fs::path folder;
    std::map<std::string, std::string> changes = {};
  };
  const Way ways[] = {
      {"by its path", {bin / "vellmoor"}, root / "started"},
      {"by its name on PATH", {"/bin/sh", "-c", "exec vellmoor"}, root / "started", {{"PATH", bin.string()}}},
      {"by a relative path from its folder, as the shell names it", {"./vellmoor"}, bin, {{"PWD", bin.string()}}},
      {"through a link elsewhere", {root / "elsewhere/bin/vellmoor"}, root / "started"},
  };
  const VirtualDisplay display;
  for (const auto& [what, command, started, changes] : ways) {
    SCOPED_TRACE(what);
    const fs::path home = root / "homes" / what;
    Game game(command, started, home, root / "game.log", changes);
    // Its first save comes once the title is up.
    EXPECT_TRUE(game.Writes(home / ".local/share/vellmoor/SD_COMMON_1.sav"))
        << "the installed game did not reach its title. " << game.Said();
    game.Stop();
  }
}

// The list and the desktop entry are written as new files, in place of whatever stands there once the guard has
// looked: here a save by a second name, which would otherwise be written over, and as root a file of another user's,
// which would otherwise stay theirs, to name whatever they like for root's removal to delete.
TEST(InstalledGame, WritesItsListAndEntryAsNewFilesOfTheInstallingUser) {
  const ReapedFolder folder;
  const fs::path prefix = folder.path / "prefix", saves = folder.path / "saves", list = ListOf(prefix);
  const fs::path entry = prefix / "share/applications/vellmoor.desktop";
  Save(saves);
  const std::string others = getuid() == 0 ? R"(execute_process(COMMAND chown 65534:65534 "${file}"))" : "";
  const Installation installation("", "",
                                  fmt::format(R"(
    foreach(path IN ITEMS ${{vellmoor_list_path}} ${{vellmoor_entry_path}})
      vellmoor_installed_path(${{path}} listed file)
      file(CREATE_LINK [[{}]] "${{file}}")
      {}
    endforeach())",
                                              (saves / "SD_COMMON_1.sav").string(), others));
  const std::string kept = Described(saves);
  std::string said;
  ASSERT_EQ(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(folder.path / "home"), prefix, said), 0) << said;
  EXPECT_EQ(Described(saves), kept);
  for (const fs::path& file : {list, entry}) {
    struct stat status {};
    ASSERT_EQ(lstat(file.c_str(), &status), 0) << file;
    EXPECT_EQ(status.st_uid, getuid()) << file;
    EXPECT_EQ(status.st_nlink, 1u) << file;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644)) << file;
  }
  EXPECT_THAT(Lines(list), testing::Contains((prefix / "bin/vellmoor").string()));
}

// Staged for the root folder, which CMake gives the installation as an empty prefix, or for a relative prefix, which
// CMake reads from the working folder, it is installed, listed and named in its desktop entry where CMake puts it, and
// writes nothing where it was started.
TEST(InstalledGame, StagesAnInstallationForTheRootFolderOrARelativePrefixFromAnotherWorkingFolder) {
  const ReapedFolder folder;
  const fs::path root = fs::canonical(folder.path), work = root / "work", home = root / "home";
  const fs::path saves = home / ".local/share/vellmoor";
  fs::create_directories(work);
  Save(saves);
  const std::string kept = Described(saves);
  const Installation installation;
  struct Case {
    const char* what;
    std::string prefix;
    fs::path stage;
    /// Where it is installed once the stage is copied to the root folder.
    std::string installed;
  };
  const Case cases[] = {
      {"the root folder", "/", root / "root-stage", ""},
      {"a relative prefix", "rel//q", root / "relative-stage", (work / "rel//q").string()},
  };
  for (const auto& [what, prefix, stage, installed] : cases) {
    SCOPED_TRACE(what);
    std::string said;
    const std::string environment = "-u XDG_DATA_HOME HOME=" + Quoted(home) + " DESTDIR=" + Quoted(stage);
    ASSERT_EQ(Shell("cd " + Quoted(work) + " && " + installation.Command(environment, prefix), root / "said", said), 0)
        << said;
    const fs::path staged = stage.string() + installed;
    const fs::path entry = staged / "share/applications/vellmoor.desktop";
    EXPECT_EQ(QuotedProgram(FromEntryString(EntryValue(entry, "Exec"))), Tidy(installed + "/bin/vellmoor"));
    EXPECT_EQ(FromEntryString(EntryValue(entry, "Icon")),
              Tidy(installed + "/share/icons/hicolor/scalable/apps/vellmoor.svg"));
    std::vector<std::string> listed = Lines(ListOf(staged)), manifest = Lines(installation.Manifest());
    std::ranges::sort(listed);
    std::ranges::sort(manifest);
    EXPECT_EQ(listed, manifest);
    EXPECT_TRUE(std::ranges::binary_search(listed, installed + "/bin/vellmoor"));
    ExpectReadableByEveryUser(staged, stage, stage.string());
    EXPECT_EQ(fs::status(stage).permissions(), fs::perms(0755));
    EXPECT_TRUE(fs::is_empty(work)) << "wrote where it was started";
  }
  EXPECT_EQ(Described(saves), kept);
}

// An installation cut short, here by a reader that stops after three lines as `| head -3` does, has listed all that it
// would install before it installed any of it, so the README's lines remove whatever part it made. It leaves nothing
// in the temporary folder.
TEST(InstalledGame, IsRemovedAsTheReadmeSaysWhenCutShort) {
  const ReapedFolder folder;
  const fs::path home = folder.path / "home", prefix = home / ".local", saves = prefix / "share/vellmoor";
  const fs::path temporary = folder.path / "tmp";
  Save(saves);
  fs::create_directories(temporary);
  const std::string kept = Described(saves);
  const Installation installation;
  std::string said;
  const std::string environment = "-u XDG_DATA_HOME HOME=" + Quoted(home) + " TMPDIR=" + Quoted(temporary);
  // The reader's end closing ends the installation by SIGPIPE, also where whatever started the tests ignores it.
  const auto handling = std::signal(SIGPIPE, SIG_DFL);
  Shell(installation.Command(environment, prefix) + " | head -3", folder.path / "said", said);
  std::signal(SIGPIPE, handling);
  const fs::path entry = prefix / "share/applications/vellmoor.desktop";
  ASSERT_TRUE(fs::exists(prefix / "bin/vellmoor")) << said;
  ASSERT_FALSE(fs::exists(entry)) << "the installation was not cut short: " << said;
  EXPECT_THAT(Lines(ListOf(prefix)), testing::Contains(entry.string()));
  EXPECT_TRUE(fs::is_empty(temporary)) << "left in the temporary folder";
  // The folders that it made, whose files another installation may still put there, can be entered by every user.
  for (const char* made : {"bin", "share/applications", "share/games", "share/icons", "share/icons/hicolor",
                           "share/icons/hicolor/scalable", "share/icons/hicolor/scalable/apps"})
    EXPECT_EQ(fs::status(prefix / made).permissions(), fs::perms(0755)) << made;

  ASSERT_EQ(Uninstall(prefix, folder.path / "removed", said), 0) << said;
  ExpectOnlyFoldersLeft(prefix, saves);
  EXPECT_EQ(Described(saves), kept);
}

// Where what CMake installed is not what the list written first names, uninstalling would leave files behind or miss
// them, so the installation fails, naming each path that differs on a line of its own.
TEST(InstalledGame, FailsWhereWhatItInstalledIsNotWhatItListed) {
  const ReapedFolder folder;
  struct Case {
    const char* what;
    std::string change;
    std::string differs;
    std::string path;
  };
  const Case cases[] = {
      {"a file installed but not listed",
       R"(file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/extra" TYPE FILE
                FILES "${vellmoor_desktop_template}"))",
       "Installed but not listed", "share/extra/vellmoor.desktop.in"},
      {"a file listed but not installed",
       R"(list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/vellmoor"))",
       "Listed but not installed", "bin/vellmoor"},
  };
  for (const auto& [what, change, differs, path] : cases) {
    SCOPED_TRACE(what);
    const Installation installation("", change);
    const fs::path prefix = folder.path / what;
    std::string said;
    EXPECT_NE(installation.Run("-u XDG_DATA_HOME HOME=" + Quoted(folder.path / "home"), prefix, said), 0) << said;
    EXPECT_THAT(said, testing::HasSubstr("The list that uninstalling reads does not name what was installed:\n\n    " +
                                         ListOf(prefix).string() + "\n"));
    EXPECT_THAT(said, testing::HasSubstr(differs + ":\n\n    " + (prefix / path).string() + "\n"));
  }
}

}  // namespace
}  // namespace vellmoor
