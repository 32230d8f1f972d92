// Lays the tile grids out in one picture and describes them as a Tiled tile set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/Grid.h"

namespace vellmoor::art {

/// A grid is a rectangle of whole tiles and keeps its shape on the sheet, so that it can be stamped in Tiled.
/// Its options:
///   id         the tile at its top left corner; maps hold these numbers, so a grid never moves
///   collision  `block`, `pass`, or a mask with a mark for each tile (`x` block, `o` pass, `-` neither; `/` ends a row)
///   terrain    makes its one row an auto-tile run that joins tiles of this name; tiles after the run are variants
///   joins      the terrain that its tiles continue, as they are drawn: slanting corners, say
///   variants   how many tiles after the first may stand in for it
///   frames     its rows are that many pictures of an animation, one under another, shown for `ms` milliseconds each
class TileSheet {
 public:
  static constexpr int TileSize = 24;
  static constexpr int Columns = 32;

  void Add(Grid grid);

  Bitmap Paint(const Palette& palette, Lighting lighting) const;
  /// The TSX document of the set `name`, whose picture is `name`.png.
  std::string Describe(const std::string& name) const;

 private:
  struct Tile {
    std::string owner;
    std::string collision;
    std::string terrain;
    bool startsRun = false;
    int variants = 0;
    std::vector<int> frames;
    int frameMilliseconds = 0;
  };

  void Claim(const Grid& grid, int firstId, int columns, int rows);
  int Rows() const;

  std::vector<Grid> grids;
  std::map<int, Tile> tiles;
};

}  // namespace vellmoor::art
