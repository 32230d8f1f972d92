/*
 * Finds the game's data files by name in `folders`, where the first folder that has the file wins.
 * `ReadText` goes through `Read` and `Read` through `Find`, which refuses names that lead outside;
 * `List` makes the same check itself. Missing files give an empty result, and only
 * `RequireFolders` throws.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Log.h"

namespace vellmoor {
namespace fs = std::filesystem;
namespace {

// Any ".." part is refused, even in "a/../b", which would stay inside. File calls stop at a zero
// byte, so a name holding one would open something other than what was checked.
bool StaysInside(std::string_view name) {
  const fs::path path(name);
  return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
         std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view name, std::string_view extension) {
  if (!StaysInside(name)) return std::nullopt;
  std::error_code error;
  for (const fs::path& folder : folders)
    if (fs::path file = (folder / name) += extension; fs::is_regular_file(file, error)) return file;
  return std::nullopt;
}

// The first lookup goes through all the folders before the second starts, so its match in a later
// folder beats a ".bytes" file in an earlier one.
std::optional<Bytes> Resources::Read(std::string_view name) {
  auto bytes = Read(name, "");
  return bytes ? std::move(bytes) : Read(name, ".bytes");
}

std::optional<Bytes> Resources::Read(std::string_view name, std::string_view extension) {
  const auto path = Find(name, extension);
  if (!path) return std::nullopt;
  // Opened at its end, so that `tellg` gives the size.
  std::ifstream file(*path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  Bytes bytes(file.tellg());
  if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> Resources::ReadText(std::string_view name, std::string_view extension) {
  const auto bytes = Read(name, extension);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Names keep the folder and lose the extension: "maps" with ".txt" lists maps/a.txt as "maps/a",
// ready for `Read`. The set sorts them and drops repeats from several folders.
std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  std::set<std::string> names;
  std::error_code error;
  for (const fs::path& root : folders)
    for (const auto& entry : fs::directory_iterator(root / folder, error))
      if (entry.is_regular_file(error) && entry.path().extension() == extension)
        names.insert(folder / entry.path().stem());
  return {names.begin(), names.end()};
}

void Resources::RequireFolders(const std::vector<fs::path>& candidates) {
  std::error_code error;
  for (const fs::path& folder : candidates)
    if (!fs::is_directory(folder, error)) throw DataError("no data folder at " + folder.string());
}

}  // namespace vellmoor
