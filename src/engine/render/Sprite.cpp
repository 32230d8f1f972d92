#include "engine/render/Sprite.h"

#include "engine/core/Cache.h"
#include "engine/storage/Resources.h"

namespace vellmoor {

Bitmap Bitmap::Load(std::string_view name) {
  const auto bytes = Resources::Read(name, ".png");
  return bytes ? Decode(*bytes) : Bitmap();
}

bool Bitmap::IsOpaque(int x, int y, int areaWidth, int areaHeight) const {
  for (int row = y; row < y + areaHeight; ++row) {
    const std::uint8_t* pixel = At(x, row);
    for (int i = 0; i < areaWidth; ++i)
      if (pixel[4 * i + 3] != 255) return false;
  }
  return true;
}

Texture::Texture(Bitmap bitmap, Filter filter)
    : filter(filter),
      opaque(bitmap.IsOpaque(0, 0, bitmap.width, bitmap.height)),
      width(bitmap.width),
      height(bitmap.height) {
  waiting.push_back({0, 0, std::move(bitmap)});
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> bytes, Filter filter) {
  Bitmap bitmap = Bitmap::Decode(bytes);
  return bitmap.Empty() ? nullptr : std::make_shared<Texture>(std::move(bitmap), filter);
}

TexturePtr Texture::Load(std::string_view name, Filter filter) {
  std::weak_ptr<Texture>& known = Caches::Of<std::weak_ptr<Texture>>()[std::string(name)];
  if (TexturePtr texture = known.lock()) return texture;
  const auto bytes = Resources::Read(name, ".png");
  TexturePtr texture = bytes ? Decode(*bytes, filter) : nullptr;
  known = texture;
  return texture;
}

void Texture::Update(int x, int y, Bitmap patch) {
  opaque = false;
  if (patch.width == width && patch.height == height) waiting.clear();
  waiting.push_back({x, y, std::move(patch)});
}

SpritePtr Sprite::From(TexturePtr texture, Vec2 pivot) {
  if (!texture) return nullptr;
  const Rect whole = Rect::Between({}, Vec2(texture->Width(), texture->Height()));
  return From(std::move(texture), whole, pivot);
}

SpritePtr Sprite::From(TexturePtr texture, Rect source, Vec2 pivot) {
  return texture ? std::make_shared<Sprite>(Sprite{std::move(texture), source, pivot}) : nullptr;
}

SpritePtr Sprite::Load(std::string_view name) { return From(Texture::Load("Images/" + std::string(name))); }

}  // namespace vellmoor
