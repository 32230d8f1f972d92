// The parts of `Bitmap` that SDL_image does.
#include <SDL_image.h>

#include <cstring>

#include "engine/sdl/Handles.h"

namespace vellmoor {
namespace {

/// A few bytes of PNG can claim a picture that would fill the memory.
bool ClaimsHugePicture(std::span<const std::uint8_t> png) {
  constexpr std::size_t kWidthOffset = 16;
  constexpr Uint32 kLargestSide = 8192;
  Uint32 size[2];
  if (png.size() < kWidthOffset + sizeof size) return true;
  std::memcpy(size, &png[kWidthOffset], sizeof size);
  return SDL_SwapBE32(size[0]) > kLargestSide || SDL_SwapBE32(size[1]) > kLargestSide;
}

}  // namespace

Bitmap BitmapOf(SDL_Surface* surface) {
  if (!surface) return {};
  if (surface->w == 0) return {};
  Bitmap bitmap(surface->w, surface->h);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface, nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return {};
  return bitmap;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
  const std::unique_ptr<SDL_RWops, Destroyer<SDL_RWclose>> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!source) return {};
  SurfacePtr surface;
  if (IMG_isPNG(source.get()) && !ClaimsHugePicture(bytes)) surface.reset(IMG_LoadPNG_RW(source.get()));
  if (!surface && IMG_isJPG(source.get())) surface.reset(IMG_LoadJPG_RW(source.get()));
  return BitmapOf(surface.get());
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
