// The parts of `Bitmap` that SDL_image and libpng do.
#include <SDL_image.h>
#include <png.h>

#include "engine/sdl/Handles.h"

namespace vellmoor {
namespace {

using FileBytes = std::span<const std::uint8_t>;

/// A few bytes can claim a picture that would fill the memory.
constexpr std::size_t kLargestSide = 8192;

/// Bytes past the end count for nothing.
std::size_t BigEndian(FileBytes file, std::size_t position, std::size_t count) {
  std::size_t value = 0;
  for (std::size_t i = position; i < position + count; ++i) value = value << 8 | (i < file.size() ? file[i] : 0);
  return value;
}

/// A decoder sets memory aside for whatever length a chunk claims.
bool IsSafePng(FileBytes png) {
  constexpr std::size_t kFirstChunk = 8, kChunkFrame = 12;
  constexpr std::size_t kEndChunk = 0x49454E44;  // "IEND"
  for (std::size_t at = kFirstChunk; at + kChunkFrame <= png.size(); at += kChunkFrame + BigEndian(png, at, 4)) {
    if (BigEndian(png, at + 4, 4) == kEndChunk) return BigEndian(png, at, 4) == 0;
  }
  return false;
}

/// Follows the segments to the frame header, which holds the size.
bool IsSafeJpeg(FileBytes jpeg) {
  constexpr std::size_t kFirstSegment = 2, kHeight = 5, kWidth = 7;
  constexpr std::size_t kFirstMarker = 0xFFC0, kProgressiveFrame = 0xFFC2;
  for (std::size_t at = kFirstSegment; BigEndian(jpeg, at, 2) >= kFirstMarker; at += 2 + BigEndian(jpeg, at + 2, 2)) {
    if (BigEndian(jpeg, at, 2) <= kProgressiveFrame)
      return BigEndian(jpeg, at + kHeight, 2) <= kLargestSide && BigEndian(jpeg, at + kWidth, 2) <= kLargestSide;
  }
  return false;
}

/// Straight into the bitmap: through SDL_image a picture would be held twice, and take twice as long.
Bitmap DecodePng(FileBytes png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  const std::unique_ptr<png_image, Destroyer<png_image_free>> reading(&image);
  if (image.width > kLargestSide || image.height > kLargestSide) return {};
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
  return bitmap;
}

}  // namespace

Bitmap BitmapOf(SDL_Surface* surface) {
  if (!surface || surface->w == 0) return {};
  Bitmap bitmap(surface->w, surface->h);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface, nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return {};
  return bitmap;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
  const std::unique_ptr<SDL_RWops, Destroyer<SDL_RWclose>> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!source) return {};
  if (IMG_isPNG(source.get()) && IsSafePng(bytes)) return DecodePng(bytes);
  if (IMG_isJPG(source.get()) && IsSafeJpeg(bytes)) return BitmapOf(SurfacePtr(IMG_LoadJPG_RW(source.get())).get());
  return {};
}

SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                       bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
}

bool Bitmap::SavePng(const char* path) const {
  const SurfacePtr surface = SurfaceOver(*this);
  return surface && IMG_SavePNG(surface.get(), path) == 0;
}

}  // namespace vellmoor
