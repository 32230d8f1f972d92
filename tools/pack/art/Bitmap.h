// A true-colour picture in memory, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/Files.h"

namespace vellmoor::art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

/// Rows run from the top; a new bitmap is transparent.
class Bitmap {
 public:
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  static Bitmap FromPng(const SourceFile& file);
  std::string ToPng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Rgba& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
  Rgba At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

  /// Replaces the pixels under `picture`, whose top left corner goes to (left, top).
  void Paste(const Bitmap& picture, int left, int top);

 private:
  int width;
  int height;
  std::vector<Rgba> pixels;
};

}  // namespace vellmoor::art
