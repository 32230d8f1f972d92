#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Names.h"

namespace vellmoor::pack {

/// What the sources become.
struct CompiledContent {
  /// Writes the files under `folder`, leaving alone those that have not changed.
  void WriteTo(const std::filesystem::path& folder) const;

  std::map<std::string, std::string> files;  ///< Bytes, by path under the data folder.
  std::set<std::string> sprites;             ///< The animation sets that the game will ask for.
  Names names;
};

/// Compiles scripts, tables and maps. Later folders are laid over the first, and need no translations.
/// Throws PackError at the first fault.
CompiledContent Compile(const std::vector<std::filesystem::path>& sourceFolders);

}  // namespace vellmoor::pack
