// Whole-file reading and writing for the art compiler, and the error it stops with.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellmoor::art {

/// A fault in an art source; its text begins with the place that the artist must look at.
class ArtError : public std::runtime_error {
 public:
  ArtError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

/// A file's name, for errors, and its bytes.
struct SourceFile {
  std::string name;
  std::string bytes;
};

SourceFile ReadSource(const std::filesystem::path& path);

/// Writes `bytes` to `path`, making its folder first.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vellmoor::art
