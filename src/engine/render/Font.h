// The game's typeface, falling back glyph by glyph to one that has every Japanese and Chinese character.
#pragma once

#include <string_view>

#include "engine/render/FontId.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

/// Every function throws `DataError` when its font is missing.
class Font {
 public:
  struct Raster {
    /// White, with the shape in its alpha; empty for a blank.
    Bitmap bitmap;
    /// From the pen to the bitmap's top-left corner, y upward.
    int left = 0, top = 0;
  };

  /// The resource "<name>.yaml", which names a `regular` and a `bold` face among the installed fonts.
  static FontId Load(std::string_view name);
  /// As a fraction of the font size.
  static float Advance(char32_t code, bool bold, FontId font = FontId::Default);
  static Raster Rasterize(char32_t code, int pixelSize, bool bold, bool italic, FontId font = FontId::Default);
};

}  // namespace vellmoor
