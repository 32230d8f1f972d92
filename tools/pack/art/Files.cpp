/*
 * Reads and writes whole files as raw bytes, and turns a failure into an ArtError that names the
 * path.
 */
#include "art/Files.h"

#include <fstream>
#include <iterator>

namespace vellmoor::art {

SourceFile ReadSource(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ArtError(path.string(), "the file cannot be read");
  return {path.string(), {std::istreambuf_iterator<char>(file), {}}};
}

void WriteOutput(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing writes out what is still buffered, so the check below also catches a failure at that
  // last step.
  file.close();
  if (!file) throw ArtError(path.string(), "the file cannot be written");
}

}  // namespace vellmoor::art
