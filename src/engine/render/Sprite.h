// Pictures, and the parts of them that are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vellmoor {

inline constexpr float kPixelsPerUnit = 100;

/// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) each.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}
  /// From PNG or JPEG bytes; empty when they are neither.
  static Bitmap Decode(std::span<const std::uint8_t> bytes);
  /// The resource "<name>.png"; empty when it is missing or broken.
  static Bitmap Load(std::string_view name);
  bool SavePng(const char* path) const;

  /// Lays an area of another bitmap over this one at (x, y), by its alpha. Both areas must lie inside their bitmaps.
  void Paint(int x, int y, const Bitmap& from, int fromX, int fromY, int areaWidth, int areaHeight);
  /// A square of that side, each pixel the average of those it stands for.
  Bitmap Shrunk(int side) const;
  bool IsOpaque() const;
  bool Empty() const { return pixels.empty(); }
  std::uint8_t* At(int x, int y) { return &pixels[4 * (std::size_t{1} * y * width + x)]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[4 * (std::size_t{1} * y * width + x)]; }
};

enum class Filter { Nearest, Smooth };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that the renderer can draw.
class Texture {
 public:
  Texture(Bitmap bitmap, Filter filter);
  /// To be filled by `Update`; until then its pixels are undefined.
  Texture(int width, int height, Filter filter);
  /// Null when the bytes are not a picture.
  static TexturePtr Decode(std::span<const std::uint8_t> bytes, Filter filter = Filter::Smooth);
  /// The resource "<name>.png", shared while anybody holds it; null when there is none.
  static TexturePtr Load(std::string_view name, Filter filter = Filter::Smooth);

  int Width() const { return width; }
  int Height() const { return height; }
  /// New for every texture and after every update.
  std::uint64_t Version() const { return version; }
  /// Replaces the pixels from (x, y) on.
  void Update(int x, int y, Bitmap patch);

  // The renderer's side: it takes the waiting pixels, and keeps its own copy in `handle`.
  struct Patch {
    int x, y;
    Bitmap bitmap;
  };
  std::vector<Patch> waiting;
  std::shared_ptr<void> handle;
  const Filter filter;
  /// No pixel lets anything through, so it can be copied without blending.
  bool opaque = false;

 private:
  static inline std::uint64_t lastVersion = 0;

  int width, height;
  std::uint64_t version = ++lastVersion;
};

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
  /// The whole texture; null for none.
  static SpritePtr From(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f});
  static SpritePtr From(TexturePtr texture, Rect source, Vec2 pivot = {0.5f, 0.5f});
  /// The picture "Images/<name>"; null when there is none.
  static SpritePtr Load(std::string_view name);

  Vec2 Size() const { return source.Size(); }

  TexturePtr texture;
  /// In the texture's pixels, from its top left.
  Rect source;
  /// Fractions of the size, from the bottom left. Only the world uses it; an image fills its node's rectangle.
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace vellmoor
