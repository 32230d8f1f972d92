// A sheet of tiles, read from a Tiled TSX file and the PNG of the same name.
//
// Tile properties:
//   collision  "block" or "pass"; without it the layer below decides
//   autotile   the tile starts a run of five (isolated, vertical strip, horizontal strip, inner corners, interior), and
//              each quarter of a cell is taken from the one that suits its neighbours
//   terrain    neighbours on one layer join when they are the same tile or have the same terrain name
//   variants   that many further tiles follow the tile (or its run) and stand in for it (or its interior) here and
//   there
// A Tiled <animation> on a tile swaps it, or its whole run, over time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace vellmoor {

struct TileSet {
  static constexpr int kRunLength = 5;

  enum class Collision { Inherit, Pass, Block };
  struct Frame {
    int tile, milliseconds;
  };
  struct Tile {
    Collision collision = Collision::Inherit;
    bool autotile = false;
    /// Equal for tiles that join.
    int terrain = 0;
    int variants = 0;
    std::vector<Frame> animation;
  };

  /// The resource "<name>.tsx", shared while anybody holds it. Throws `DataError`.
  static std::shared_ptr<const TileSet> Load(const std::string& name);

  /// The tile that stands in for an animated one at that time.
  int ShownAt(int tile, float seconds) const;

  int tileSize = 0, columns = 0;
  std::vector<Tile> tiles;
  Bitmap picture;
};

}  // namespace vellmoor
