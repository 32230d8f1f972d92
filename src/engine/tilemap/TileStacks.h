// Flattens the tiles that lie on top of each other in a cell into one picture, so that a map covers each pixel of
// the screen about once however many layers it has. Equal stacks share a picture, made when it is first wanted.
#pragma once

#include <array>
#include <map>

#include "engine/tilemap/TileSet.h"

namespace vellmoor {

class TileStacks {
 public:
  struct Tile {
    /// -1 is none.
    int id = -1;
    /// Added to the id for the top-left, top-right, bottom-left and bottom-right quarter.
    std::array<std::uint8_t, 4> offsets{};
    auto operator<=>(const Tile&) const = default;
  };
  /// From the bottom up.
  using Stack = std::vector<Tile>;
  struct Picture {
    Texture* texture;
    Rect source;
    bool opaque;
  };

  explicit TileStacks(std::shared_ptr<const TileSet> tiles) : tiles(std::move(tiles)) {}

  /// The stack's number; -1 for an empty one.
  int Add(Stack stack);
  int Count() const { return static_cast<int>(stacks.size()); }
  const Picture& PictureOf(int number, float seconds);
  Bitmap Flatten(int number) const { return Flatten(stacks[number].tiles); }

 private:
  struct Entry {
    Stack tiles;
    bool animated = false;
    const Picture* picture = nullptr;
    float pictureTime = 0;
  };

  Bitmap Flatten(const Stack& stack) const;
  Picture Store(Bitmap flat);

  std::shared_ptr<const TileSet> tiles;
  std::vector<Entry> stacks;
  std::map<Stack, int> numbers;
  std::map<Stack, Picture> pictures;
  std::vector<TexturePtr> pages;
  int stored = 0;
};

}  // namespace vellmoor
