// Shows a Tiled TMX map with its top-left corner on the node. The map's CSV layers are drawn in order, at depth 1;
// those whose name begins with "overlay" are drawn at depth -0.4, above the characters, and never block.
#pragma once

#include <optional>

#include "engine/render/Visual.h"
#include "engine/tilemap/TileStacks.h"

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
  struct TileLayer {
    bool overlay = false;
    std::vector<TileStacks::Tile> tiles;
  };
  struct Cell {
    int collision = kBlocked;
    /// Numbers of stacks, or -1.
    int ground = -1, overlay = -1;
  };

  void Unload();
  std::vector<TileLayer> ReadLayers();
  void ResolveEdges(TileLayer& layer) const;
  Cell CellFrom(const std::vector<TileLayer>& layers, int index);
  void DrawStacks(DrawList& list, const Placement& placement, int Cell::*stack, float depth);

  std::string map, tileSet;
  std::shared_ptr<const TileSet> tiles;
  int width = 0, height = 0;
  std::vector<Cell> cells;
  std::optional<TileStacks> stacks;
  SpritePtr minimap;
};

}  // namespace vellmoor
