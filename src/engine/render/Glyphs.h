// Glyphs drawn once and packed into a few textures.
#pragma once

#include "engine/render/FontId.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

class Glyphs {
 public:
  struct Key {
    char32_t code;
    int pixelSize;
    bool bold, italic;
    /// Pixels by which the shape is thickened on every side.
    int outline;
    FontId font = FontId::Default;
    auto operator<=>(const Key&) const = default;
  };
  struct Glyph {
    /// Null for a blank.
    Texture* texture = nullptr;
    Rect source;
    /// Pixels from the pen, y upward.
    Rect target;
  };

  static const Glyph& Get(const Key& key);
  /// Keeps memory flat however many sizes pass by. Only between frames, as it drops the textures.
  static void ClearIfFull();
  static void Clear();
};

}  // namespace vellmoor
