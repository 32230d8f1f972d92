// A picture written as text: a heading `[name] key=value ...`, then a row of palette symbols for each row of pixels.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "art/Palette.h"

namespace vellmoor::art {

struct Grid {
  std::string name;
  std::string place;  ///< File and line of the heading.
  std::map<std::string, std::string> options;
  std::vector<std::string> rows;

  int Width() const { return static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  Bitmap Paint(const Palette& palette, Lighting lighting) const;

  /// Stops at an option that is not `known`, so that a misspelt one does not pass for a default.
  void AllowOptions(std::initializer_list<std::string_view> known) const;
  /// The option's text; empty when it is not given.
  std::string Text(const std::string& key) const;
  /// The option's whole numbers, separated by commas; none when it is not given.
  std::vector<int> Numbers(const std::string& key) const;
  /// The option's one number, which must be at least `least`; it is required when there is no `fallback`.
  int Number(const std::string& key, int least, std::optional<int> fallback = std::nullopt) const;

  [[noreturn]] void Fail(const std::string& problem) const;
};

/// Every grid of a file. Blank lines, lines that begin with `#` and spaces within a row are only for the eye.
std::vector<Grid> ReadGrids(const SourceFile& file, const Palette& palette);

}  // namespace vellmoor::art
