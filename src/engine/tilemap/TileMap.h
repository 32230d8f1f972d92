// Shows a Tiled TMX map with its top-left corner on the node. The map's CSV layers are drawn in order, at depth 1;
// those whose name begins with "overlay" are drawn at depth -0.4, above the characters, and never block.
#pragma once

#include "engine/render/Visual.h"
#include "engine/tilemap/TileSet.h"

namespace vellmoor {

class TileMap : public Visual {
 public:
  // Collision types; `kOverlay` is a bit that is added to either of the others.
  static constexpr int kPassable = 0, kBlocked = 1, kOverlay = 4;
  static constexpr float kGroundDepth = 1, kOverlayDepth = -0.4f;
  /// Pixels of the minimap picture to a cell.
  static constexpr int kMinimapCellSize = 6;

  /// By resource names ("Maps/moor", "TileSets/noon"); nothing is read again that is already shown. An empty map name
  /// shows no map. A missing or broken file is logged with its line, shows no map and gives false.
  bool Load(const std::string& mapName, const std::string& tileSetName);
  bool SetTileSet(const std::string& tileSetName) { return Load(std::string(map), tileSetName); }

  const std::string& MapName() const { return map; }
  const std::string& TileSetName() const { return tileSet; }
  bool HasMap() const { return width > 0; }
  /// In cells; 0 without a map.
  int Width() const { return width; }
  int Height() const { return height; }
  /// In world units.
  Vec2 CellSize() const;
  /// Outside the map, and where no layer has a tile, everything is blocked.
  int CollisionAt(Vec2 worldPosition) const;
  int CollisionAtCell(int column, int row) const;
  /// A small picture of the whole map; null without one.
  SpritePtr MinimapSprite();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Draw(DrawList& list, const Placement& placement) override;

 private:
  struct Cell {
    /// -1 is empty.
    std::int16_t tile = -1;
    /// Added to the tile for the top-left, top-right, bottom-left and bottom-right quarter.
    std::array<std::uint8_t, 4> offsets{};
    /// Under an opaque tile of a later layer.
    bool covered = false;
  };
  struct TileLayer {
    bool overlay = false;
    std::vector<Cell> cells;
  };

  void Unload();
  void ReadLayers();
  void ResolveEdges(TileLayer& layer) const;
  void ResolveCollisionsAndCover();
  void DrawCell(DrawList& list, const Affine& toScreen, const Cell& cell, int column, int row) const;
  void PaintMinimapCell(Bitmap& minimapPicture, const Cell& cell, int column, int row) const;

  std::string map, tileSet;
  std::shared_ptr<const TileSet> tiles;
  int width = 0, height = 0;
  std::vector<TileLayer> layers;
  std::vector<std::uint8_t> collisions;
  SpritePtr minimap;
};

}  // namespace vellmoor
