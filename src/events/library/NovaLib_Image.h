// A picture as NovaLib_Graphics draws it.
#pragma once

#include <algorithm>
#include <bit>
#include <string>

#include "engine/render/Sprite.h"

namespace vellmoor {

struct NovaLib_Image {
  static constexpr int SMALLEST_TEXTURE = 16, LARGEST_TEXTURE = 2048;

  explicit NovaLib_Image(TexturePtr texture = nullptr) : bg(std::move(texture)) {}

  /// The power of two that holds `size`, within the two limits.
  static int getTexSize(int size) {
    return static_cast<int>(std::bit_ceil<unsigned>(std::clamp(size, SMALLEST_TEXTURE, LARGEST_TEXTURE)));
  }
  void release() { bg = nullptr; }

  TexturePtr bg;

  // For the drawing game's own use.
  int bmpID = 0, texID = 0, listNumber = 0;
  int width = 0, height = 0, texWidth = 0, texHeight = 0;
  std::vector<std::uint8_t> bmpBuffer;
  std::string myName;
};

}  // namespace vellmoor
