#pragma once

#include <filesystem>
#include <map>

#include "common/Record.h"

namespace vellmoor::pack {

using Table = std::vector<NamedRecord>;

std::string ReadFile(const std::filesystem::path& file);

/// The source folders: the game's own first, then any that are laid over it.
class Sources {
 public:
  explicit Sources(std::vector<std::filesystem::path> layers) : layers_(std::move(layers)) {}

  /// Whatever is in `folder` of every layer, by layer and then by name.
  std::vector<std::filesystem::path> Entries(const std::string& folder) const;
  /// The files of one kind among those.
  std::vector<std::filesystem::path> AllFiles(const std::string& folder, const std::string& extension) const;
  /// The same, less those that a later layer replaces with a file of the same name.
  std::vector<std::filesystem::path> Files(const std::string& folder, const std::string& extension) const;
  /// The rows of tables/<name>.yaml. A later layer replaces rows by name and appends its new ones.
  const Table& GetTable(const std::string& name);
  bool Has(const std::string& file) const;
  Record Load(const std::filesystem::path& file);
  bool IsInFirstLayer(const std::filesystem::path& file) const;

  /// Call last: reports a table or column that nothing has asked for.
  void RejectUnread() const;

 private:
  std::vector<std::filesystem::path> layers_;
  std::map<std::string, Table> tables_;
  std::vector<Record> documents_;
};

}  // namespace vellmoor::pack
