/*
 * Turns a glyph's key into a place on a shared texture page, rasterizing on first use and
 * answering from the map afterwards. Get calls Pack, which thickens the shape, has MakeRoom find
 * space and uploads the pixels. Pages fill in rows from left to right, and the pages own the
 * textures to which the stored glyphs merely point.
 */
#include "engine/render/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/Font.h"

namespace vellmoor {
namespace {

constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 5;

struct Atlas {
  std::map<Glyphs::Key, Glyphs::Glyph> glyphs;
  std::vector<TexturePtr> pages;
  /// The free corner of the last page's open row, and that row's height.
  int x = 0, y = 0, rowHeight = 0;
} atlas;

/// Clear but white, so that smooth scaling draws no dark fringe.
Bitmap BlankBitmap(int width, int height) {
  Bitmap bitmap(width, height);
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 4 == 3 ? 0 : 255;
  return bitmap;
}

/// The shape grown by a soft disc, with one more clear pixel around it.
Bitmap Thicken(const Bitmap& shape, int radius) {
  const int margin = radius + 1;
  Bitmap grown = BlankBitmap(shape.width + 2 * margin, shape.height + 2 * margin);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Weight falls off over the last pixel of the disc. At radius 1 the centre and its four
      // neighbours get 255, and the diagonals, 1.41 away, get 149. Radius 0 copies the shape
      // unchanged.
      const int weight = ToInt(255 * Clamp01(radius + 1 - Length(Vec2(dx, dy))));
      for (int y = 0; weight > 0 && y < shape.height; ++y) {
        const std::uint8_t* from = shape.At(0, y) + 3;
        std::uint8_t* to = grown.At(margin + dx, y + margin + dy) + 3;
        for (int x = 0; x < shape.width; ++x) to[4 * x] = std::max<int>(to[4 * x], from[4 * x] * weight / 255);
      }
    }
  }
  return grown;
}

// Leaves the atlas's free corner where a picture of this size fits. At x 490 a width of 30 would
// reach 520, past 512, so a new row starts below the tallest glyph of the old one.
void MakeRoom(int width, int height) {
  if (atlas.x + width > kPageSize) {
    atlas.y += std::exchange(atlas.rowHeight, 0);
    atlas.x = 0;
  }
  if (atlas.pages.empty() || atlas.y + height > kPageSize) {
    atlas.pages.push_back(std::make_shared<Texture>(kPageSize, kPageSize, Filter::Smooth));
    atlas.x = atlas.y = atlas.rowHeight = 0;
  }
}

Glyphs::Glyph Pack(const Glyphs::Key& key) {
  const Font::Raster raster = Font::Rasterize(key.code, key.pixelSize, key.bold, key.italic, key.font);
  // The empty glyph is stored by Get too, so a blank is not rasterized again.
  if (raster.bitmap.Empty()) return {};
  Bitmap picture = Thicken(raster.bitmap, key.outline);
  const int width = picture.width, height = picture.height, margin = key.outline + 1;
  if (width > kPageSize || height > kPageSize) return {};

  MakeRoom(width, height);
  // The height already includes both margins. With top 10, a shape 12 high and a margin of 2, the
  // height is 16 and the bottom lies at 10 + 2 - 16 = -4.
  const Vec2 place(atlas.x, atlas.y), size(width, height), corner(raster.left - margin, raster.top + margin - height);
  atlas.pages.back()->Update(atlas.x, atlas.y, std::move(picture));
  atlas.x += width;
  atlas.rowHeight = std::max(atlas.rowHeight, height);
  return {atlas.pages.back().get(), Rect::Between(place, place + size), Rect::Between(corner, corner + size)};
}

}  // namespace

const Glyphs::Glyph& Glyphs::Get(const Key& key) {
  const auto found = atlas.glyphs.find(key);
  // Map entries stay put when others are inserted, so the reference holds until the atlas is
  // cleared.
  return found != atlas.glyphs.end() ? found->second : atlas.glyphs.emplace(key, Pack(key)).first->second;
}

void Glyphs::ClearIfFull() {
  if (atlas.pages.size() > kMostPages) Clear();
}

void Glyphs::Clear() { atlas = {}; }

}  // namespace vellmoor
