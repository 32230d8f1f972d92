/*
 * Numbers the distinct stacks of a map and makes their pictures on demand. A stack's number is its
 * index in `stacks`; a picture belongs to the tiles shown at that moment, so stacks and animation
 * steps that look the same share one. The pictures are packed into texture pages.
 */
#include "engine/tilemap/TileStacks.h"

#include <algorithm>

namespace vellmoor {

int TileStacks::Add(Stack stack) {
  if (stack.empty()) return -1;
  // `Count()` is the index that a new entry is about to get, so the push must follow at once.
  const auto [entry, isNew] = numbers.try_emplace(stack, Count());
  const auto isAnimated = [this](const Tile& tile) { return !tiles->tiles[tile.id].animation.empty(); };
  if (isNew) stacks.push_back({stack, std::ranges::any_of(stack, isAnimated)});
  return entry->second;
}

const TileStacks::Picture& TileStacks::PictureOf(int number, float seconds) {
  Entry& entry = stacks[number];
  // Animated stacks are looked up again only when the time has changed, so many cells in one frame
  // cost one lookup.
  if (entry.picture && (!entry.animated || entry.pictureTime == seconds)) return *entry.picture;
  Stack shown = entry.tiles;
  for (Tile& tile : shown) tile.id = tiles->ShownAt(tile.id, seconds);
  const auto [known, isNew] = pictures.try_emplace(shown);
  if (isNew) known->second = Store(Flatten(shown));
  entry.pictureTime = seconds;
  // The pointer stays valid while `pictures` grows, because a std::map does not move its elements.
  return *(entry.picture = &known->second);
}

Bitmap TileStacks::Flatten(const Stack& stack) const {
  const int size = tiles->tileSize, half = size / 2;
  Bitmap flat(size, size);
  for (const Tile& tile : stack) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      // With 5 columns, tile 13 lies in column 3, row 2. For an odd size the right and lower
      // quarters take the extra pixel.
      const int id = tile.id + tile.offsets[quarter], x = quarter % 2 * half, y = quarter / 2 * half;
      flat.Paint(x, y, tiles->picture, id % tiles->columns * size + x, id / tiles->columns * size + y,
                 x ? size - half : half, y ? size - half : half);
    }
  }
  return flat;
}

TileStacks::Picture TileStacks::Store(Bitmap flat) {
  constexpr int kPageSide = 768;
  // Tiles of 32 pixels give 24 across and 576 to a page; picture 600 gets place 24, the start of
  // the second row on the second page.
  const int size = flat.width, across = kPageSide / size, place = stored++ % (across * across);
  if (place == 0) pages.push_back(std::make_shared<Texture>(kPageSide, kPageSide, Filter::Nearest));
  const Vec2 corner(place % across * size, place / across * size);
  // `pages` keeps the texture alive for this bare pointer. The opacity must be asked before `flat`
  // is moved away.
  const Picture picture{pages.back().get(), Rect::Between(corner, corner + Vec2(size)), flat.IsOpaque()};
  pages.back()->Update(ToInt(corner.x), ToInt(corner.y), std::move(flat));
  return picture;
}

}  // namespace vellmoor
