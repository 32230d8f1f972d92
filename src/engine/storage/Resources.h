// The game's read-only data, and the folder for its saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

using Bytes = std::vector<std::uint8_t>;

/// Finds files by a name such as "Bin/ev_data". A name that would leave the data folder finds nothing.
class Resources {
 public:
  /// The whole file, whose own name has no extension or ".bytes"; nothing when it is missing.
  static std::optional<Bytes> Read(std::string_view name);
  /// `extension` includes its dot.
  static std::optional<Bytes> Read(std::string_view name, std::string_view extension);
  static std::optional<std::string> ReadText(std::string_view name, std::string_view extension);
  static std::optional<std::filesystem::path> Find(std::string_view name, std::string_view extension);
  /// The names of the resources directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Throws `DataError` unless each of them is a folder.
  static void RequireFolders(const std::vector<std::filesystem::path>& candidates);
  /// Searched in order.
  static inline std::vector<std::filesystem::path> folders;
};

class SaveFolder {
 public:
  /// The engine tries to create it at start. Empty: nothing is saved.
  static inline std::filesystem::path path;
  /// Choose() with this process's environment and user.
  static std::optional<std::filesystem::path> Default();
  /// <data home>/vellmoor, the data home being $XDG_DATA_HOME when it is an absolute path, else .local/share under
  /// the home folder: $HOME when it is an absolute path, else the user's own from the user database. None without any.
  static std::optional<std::filesystem::path> Choose(const char* dataHome, const char* home,
                                                     const std::function<const char*()>& userHome);
};

}  // namespace vellmoor
