/*
 * Handles pictures at three levels: pixels in memory, textures that queue pixels for the renderer,
 * and sprites that share a texture and name a part of it. Loading decodes a resource into a
 * bitmap, which moves into a texture's waiting list. A missing or broken picture passes through
 * the texture and sprite functions as null.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Cache.h"
#include "engine/storage/Resources.h"

namespace vellmoor {

Bitmap Bitmap::Load(std::string_view name) {
  const auto bytes = Resources::Read(name, ".png");
  return bytes ? Decode(*bytes) : Bitmap();
}

void Bitmap::Paint(int x, int y, const Bitmap& from, int fromX, int fromY, int areaWidth, int areaHeight) {
  for (int row = 0; row < areaHeight; ++row) {
    const std::uint8_t* over = from.At(fromX, fromY + row);
    std::uint8_t* under = At(x, y + row);
    for (int i = 0; i < areaWidth; ++i, over += 4, under += 4) {
      if (over[3] == 255) std::memcpy(under, over, 4);
      if (over[3] == 255 || over[3] == 0) continue;
      // What still shows of the lower pixel: under an alpha of 128, an opaque one keeps 127, and
      // the two add up to 255. Alpha is at least 1 here, as clear pixels were skipped, so the
      // division below is sound.
      const int showing = under[3] * (255 - over[3]) / 255, alpha = over[3] + showing;
      for (int channel = 0; channel < 3; ++channel)
        under[channel] = (over[channel] * over[3] + under[channel] * showing) / alpha;
      under[3] = alpha;
    }
  }
}

Bitmap Bitmap::Shrunk(int side) const {
  // At least one pixel, so a picture smaller than the square is enlarged by repeating pixels.
  const int blockWidth = std::max(1, width / side), blockHeight = std::max(1, height / side);
  Bitmap small(side, side);
  for (int i = 0; i < side * side; ++i) {
    int sums[4] = {};
    for (int y = 0; y < blockHeight; ++y) {
      const std::uint8_t* pixel = At(i % side * width / side, i / side * height / side + y);
      // Colours are weighted by alpha, so that clear pixels do not tint the result. An opaque red
      // pixel beside a clear one gives full red at alpha 127.
      for (int x = 0; x < blockWidth; ++x, pixel += 4)
        for (int channel = 0; channel < 4; ++channel) sums[channel] += (channel == 3 ? 1 : pixel[channel]) * pixel[3];
    }
    // A block that is wholly clear has an alpha sum of 0, hence the floor of 1.
    for (int channel = 0; channel < 3; ++channel) small.pixels[4 * i + channel] = sums[channel] / std::max(sums[3], 1);
    small.pixels[4 * i + 3] = sums[3] / (blockWidth * blockHeight);
  }
  return small;
}

bool Bitmap::IsOpaque() const {
  for (std::size_t i = 3; i < pixels.size(); i += 4)
    if (pixels[i] != 255) return false;
  return true;
}

Texture::Texture(int width, int height, Filter filter) : filter(filter), width(width), height(height) {}

Texture::Texture(Bitmap bitmap, Filter filter) : Texture(bitmap.width, bitmap.height, filter) {
  // Must be read before the bitmap is moved away below.
  opaque = bitmap.IsOpaque();
  waiting.push_back({0, 0, std::move(bitmap)});
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> bytes, Filter filter) {
  Bitmap bitmap = Bitmap::Decode(bytes);
  return bitmap.Empty() ? nullptr : std::make_shared<Texture>(std::move(bitmap), filter);
}

TexturePtr Texture::Load(std::string_view name, Filter filter) {
  // Weak, so the cache does not keep a texture alive. Once its last holder lets go, the next call
  // reads the resource again.
  std::weak_ptr<Texture>& known = Caches::Of<std::weak_ptr<Texture>>()[std::string(name)];
  if (TexturePtr texture = known.lock()) return texture;
  const auto bytes = Resources::Read(name, ".png");
  TexturePtr texture = bytes ? Decode(*bytes, filter) : nullptr;
  known = texture;
  return texture;
}

void Texture::Update(int x, int y, Bitmap patch) {
  // The patch is not examined, so the texture no longer counts as opaque, whatever the patch
  // holds.
  opaque = false;
  version = ++lastVersion;
  // A patch of the texture's full size covers whatever was waiting, which need not be uploaded any
  // more.
  if (patch.width == width && patch.height == height) waiting.clear();
  waiting.push_back({x, y, std::move(patch)});
}

SpritePtr Sprite::From(TexturePtr texture, Vec2 pivot) {
  if (!texture) return nullptr;
  const Rect whole = Rect::Between({}, Vec2(texture->Width(), texture->Height()));
  return From(std::move(texture), whole, pivot);
}

SpritePtr Sprite::From(TexturePtr texture, Rect source, Vec2 pivot) {
  // Moves the texture into the sprite, which thereby keeps it alive.
  return texture ? std::make_shared<Sprite>(Sprite{std::move(texture), source, pivot}) : nullptr;
}

SpritePtr Sprite::Load(std::string_view name) { return From(Texture::Load("Images/" + std::string(name))); }

}  // namespace vellmoor
