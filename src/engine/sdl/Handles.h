// Ownership of SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Sprite.h"

namespace vellmoor {

template <auto destroy>
struct Destroyer {
  void operator()(auto* object) const { destroy(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, Destroyer<SDL_FreeSurface>>;

/// Empty for null.
Bitmap BitmapOf(SDL_Surface* surface);
/// Shares the bitmap's pixels.
SurfacePtr SurfaceOver(const Bitmap& bitmap);

}  // namespace vellmoor
