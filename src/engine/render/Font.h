// The game's typeface, falling back glyph by glyph to one that has every Japanese and Chinese character.
#pragma once

#include "engine/render/Sprite.h"

namespace vellmoor {

/// Both functions throw `DataError` when no font is installed.
class Font {
 public:
  struct Raster {
    /// White, with the shape in its alpha; empty for a blank.
    Bitmap bitmap;
    /// From the pen to the bitmap's top-left corner, y upward.
    int left = 0, top = 0;
  };

  /// As a fraction of the font size.
  static float Advance(char32_t code, bool bold);
  static Raster Rasterize(char32_t code, int pixelSize, bool bold, bool italic);
};

}  // namespace vellmoor
