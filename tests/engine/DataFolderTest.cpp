#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "drive/Driver.h"
#include "engine/sdl/Folders.h"

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// A temporary folder, where it really lies, to lay out installations in; the working folder is put back afterwards.
class DataFolder : public testing::Test {
 protected:
  ~DataFolder() override { fs::current_path(working); }

  void File(const fs::path& path, fs::perms mode) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << path.string();
    fs::permissions(root / path, mode);
  }
  void Folder(const fs::path& path) { fs::create_directories(root / path); }
  void Link(const fs::path& path, const fs::path& target) {
    fs::create_directories((root / path).parent_path());
    fs::create_symlink(target, root / path);
  }

  const fs::path working = fs::current_path();
  TemporaryFolder folder;
  const fs::path root = fs::canonical(folder.path);
};

TEST_F(DataFolder, IsUnderThePrefixAsNamedOnTheWayToTheProgramItself) {
  // The program lies in dotfiles/bin, installed into pfx, whose bin is a link to that folder, as is bare/bin, beside
  // which no data lies. Beside each link to it elsewhere, and beside another program of the same name, lies data that
  // is not this installation's.
  File("dotfiles/bin/vellmoor", fs::perms::owner_all);
  Folder("dotfiles/share/games/vellmoor");
  Link("pfx/bin", "../dotfiles/bin");
  Folder("pfx/share/games/vellmoor");
  Link("bare/bin", "../dotfiles/bin");
  Link("elsewhere/bin/vellmoor", root / "pfx/bin/vellmoor");
  Folder("elsewhere/share/games/vellmoor");
  Link("other/bin/vellmoor", "../../pfx/bin/vellmoor");
  Folder("other/share/games/vellmoor");
  File("impostor/bin/vellmoor", fs::perms::owner_all);
  Folder("impostor/share/games/vellmoor");
  File("unrunnable/bin/vellmoor", fs::perms::owner_read | fs::perms::owner_write);
  Folder("folder/bin/vellmoor");
  // A ".." after a link leads where the kernel takes it, from dotfiles/sub, not to the installation in the temporary
  // folder itself that the text would name.
  Folder("dotfiles/sub");
  Link("to-sub", "dotfiles/sub");
  Folder("share/games/vellmoor");
  Link("loop/vellmoor", "again");
  Link("loop/again", "vellmoor");
  // From chain/0, 41 links lead to the program; from chain/1, 40.
  for (int link = 0; link < 40; ++link) Link(fmt::format("chain/{}", link), std::to_string(link + 1));
  Link("chain/40", root / "pfx/bin/vellmoor");

  // In the paths, "{}" stands for the temporary folder; a variable that is null is unset.
  struct Case {
    const char* startedAs;
    const char* pathVariable;
    const char* pwd;
    const char* working;       ///< In the temporary folder.
    const char* installation;  ///< Whose share/games/vellmoor is chosen.
  };
  const Case cases[] = {
      // By its path as the prefix was given, as its desktop entry starts it.
      {"{}/pfx/bin/vellmoor", nullptr, nullptr, "", "pfx"},
      {"{}/pfx/bin/./vellmoor", nullptr, nullptr, "", "pfx"},
      {"{}/pfx/bin/../bin/vellmoor", nullptr, nullptr, "", "dotfiles"},
      {"{}/to-sub/../bin/vellmoor", nullptr, nullptr, "", "dotfiles"},
      // A relative path, from the working folder as PWD names it, only where PWD is that folder.
      {"./vellmoor", nullptr, "{}/pfx/bin", "pfx/bin", "pfx"},
      {"../bin/vellmoor", nullptr, "{}/pfx/bin", "pfx/bin", "dotfiles"},
      {"./vellmoor", nullptr, nullptr, "pfx/bin", "dotfiles"},
      {"./vellmoor", nullptr, "{}/other/bin", "pfx/bin", "dotfiles"},
      {"./vellmoor", nullptr, ".", "pfx/bin", "dotfiles"},
      // By its name, from the first absolute folder on PATH that holds a file of that name that may be run.
      {"vellmoor", "{}/pfx/bin", nullptr, "", "pfx"},
      {"vellmoor", ":.:{}/unrunnable/bin:{}/folder/bin:{}/pfx/bin", nullptr, "impostor/bin", "pfx"},
      {"vellmoor", "{}/impostor/bin:{}/pfx/bin", nullptr, "", "dotfiles"},
      {"vellmoor", "{}/other/bin", nullptr, "", "pfx"},
      {"vellmoor", nullptr, nullptr, "", "dotfiles"},
      // Through links elsewhere, absolute and relative, up to 40 of them.
      {"{}/elsewhere/bin/vellmoor", nullptr, nullptr, "", "pfx"},
      {"{}/other/bin/vellmoor", nullptr, nullptr, "", "pfx"},
      {"{}/chain/1", nullptr, nullptr, "", "pfx"},
      {"{}/chain/0", nullptr, nullptr, "", "dotfiles"},
      {"{}/loop/vellmoor", nullptr, nullptr, "", "dotfiles"},
      // Otherwise beside where the program really lies.
      {"{}/bare/bin/vellmoor", nullptr, nullptr, "", "dotfiles"},
      {"{}/nowhere/vellmoor", nullptr, nullptr, "", "dotfiles"},
      {"", "{}/pfx/bin", "{}/pfx/bin", "pfx/bin", "dotfiles"},
  };
  const auto filled = [this](const char* text) {
    std::string filled = text ? text : "";
    for (std::size_t at = 0; (at = filled.find("{}", at)) != std::string::npos; at += root.native().size()) {
      filled.replace(at, 2, root.native());
    }
    return filled;
  };
  for (const Case& each : cases) {
    fs::current_path(root / each.working);
    const std::string pathVariable = filled(each.pathVariable), pwd = filled(each.pwd);
    const fs::path chosen = DataFolderFor(filled(each.startedAs), each.pathVariable ? pathVariable.c_str() : nullptr,
                                          each.pwd ? pwd.c_str() : nullptr, root / "dotfiles/bin/vellmoor");
    EXPECT_EQ(fs::weakly_canonical(chosen), root / each.installation / "share/games/vellmoor")
        << "started as \"" << each.startedAs << "\" in {}/" << each.working << ", PATH "
        << (each.pathVariable ? each.pathVariable : "unset") << ", PWD " << (each.pwd ? each.pwd : "unset");
  }
}

TEST_F(DataFolder, IsBesideTheProgramInABuildFolder) {
  File("build/vellmoor", fs::perms::owner_all);
  Folder("build/data");
  Link("bin", "build");
  Folder("share/games/vellmoor");
  EXPECT_EQ(DataFolderFor((root / "bin/vellmoor").string(), nullptr, nullptr, root / "build/vellmoor"),
            root / "build/data");
}

}  // namespace
}  // namespace vellmoor
