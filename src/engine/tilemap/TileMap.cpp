/*
 * Turns a TMX map and a tile set into one collision value and two stack numbers for each cell, and
 * draws from those. Loading runs in a fixed order: the tile set first, because the layers' ids are
 * checked against it, then the layers, then the auto-tile quarters, and last the cells, whose
 * stacks are told apart by those quarters. The layers are dropped afterwards; drawing, collision
 * and the minimap read only the cells and the stacks. A width above 0 is what marks a map as
 * present.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tilemap/TiledFile.h"

namespace vellmoor {
namespace {

constexpr int kLargestSide = 1024;

/// The tiles of an auto-tile's run.
enum Piece : std::uint8_t { kIsolated, kVertical, kHorizontal, kInnerCorners, kInterior };

// Chooses the piece for one quarter from the three neighbours that touch it. With the left and
// upper neighbours joined but not the one between them, the top-left quarter shows an inner
// corner; with only the left one joined, the horizontal strip. The diagonal counts only when both
// sides join.
Piece PieceFor(bool joinsSideways, bool joinsUpOrDown, bool joinsDiagonally) {
  if (joinsSideways && joinsUpOrDown) return joinsDiagonally ? kInterior : kInnerCorners;
  return joinsSideways ? kHorizontal : joinsUpOrDown ? kVertical : kIsolated;
}

// Hashes the cell's place, so a cell gets the same variant each time the map is loaded. The
// unsigned arithmetic may wrap.
unsigned Scatter(int column, int row) {
  unsigned hash = column * 0x9E3779B1u + row * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
  return hash ^ hash >> 13;
}

// Stops at the first place where no number starts, so a trailing comma or line break adds nothing
// and stray text shortens the list. The caller finds that out by the count.
std::vector<long> ParseCsv(const char* text) {
  std::vector<long> numbers;
  for (char* end = nullptr;; text = *end == ',' ? end + 1 : end) {
    const long number = std::strtol(text, &end, 10);
    if (end == text) return numbers;
    numbers.push_back(number);
  }
}

}  // namespace

bool TileMap::Load(const std::string& mapName, const std::string& tileSetName) {
  // After a failed load there is no map, so asking for the same names again does read the files
  // again.
  if (HasMap() && mapName == map && tileSetName == tileSet) return true;
  map = mapName;
  tileSet = tileSetName;
  Unload();
  if (map.empty()) return true;
  try {
    tiles = TileSet::Load(tileSet);
    std::vector<TileLayer> layers = ReadLayers();
    for (TileLayer& layer : layers) ResolveEdges(layer);
    stacks.emplace(tiles);
    for (int index = 0; index < width * height; ++index) cells.push_back(CellFrom(layers, index));
    return true;
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    // `ReadLayers` may already have set the size, which would pass for a map without cells.
    Unload();
    return false;
  }
}

// Keeps the names and `tiles`. As the old tile set is still held, loading another map with the
// same set can share it instead of reading it again.
void TileMap::Unload() {
  width = height = 0;
  cells.clear();
  stacks.reset();
  minimap = nullptr;
}

std::vector<TileMap::TileLayer> TileMap::ReadLayers() {
  std::vector<TileLayer> layers;
  const TiledFile file(map, ".tmx", "map");
  width = file.Number(file.root, "width", 1, kLargestSide);
  height = file.Number(file.root, "height", 1, kLargestSide);
  for (const pugi::xml_node element : file.root.children("layer")) {
    const pugi::xml_node data = element.child("data");
    const std::vector<long> ids = ParseCsv(data.child_value());
    if (std::ssize(ids) != width * height)
      file.Fail(element, fmt::format("the layer has {} CSV cells, not {}", ids.size(), width * height));
    TileLayer& layer = layers.emplace_back();
    layer.overlay = std::string_view(element.attribute("name").value()).starts_with("overlay");
    for (const long id : ids) {
      // 0 is an empty cell and n is tile n - 1, so the count itself is still a valid number: with
      // 100 tiles, 100 means tile 99. Empty cells become -1.
      if (id < 0 || id > std::ssize(tiles->tiles)) file.Fail(element, fmt::format("the tile set has no tile {}", id));
      layer.tiles.push_back({.id = static_cast<int>(id - 1)});
    }
  }
  return layers;
}

// Reads only ids and writes only offsets, so the cells can be changed in place and in any order.
void TileMap::ResolveEdges(TileLayer& layer) const {
  for (int index = 0; index < width * height; ++index) {
    TileStacks::Tile& cell = layer.tiles[index];
    if (cell.id < 0) continue;
    const TileSet::Tile& tile = tiles->tiles[cell.id];
    const int column = index % width, row = index / width;
    // At the border the clamped neighbour can be the cell itself, which joins, so terrain runs out
    // of the map without an edge.
    const auto joins = [&](int dx, int dy) {
      // Beyond the map's edge lies more of what is at the edge.
      const int other =
          layer.tiles[std::clamp(row + dy, 0, height - 1) * width + std::clamp(column + dx, 0, width - 1)].id;
      return other >= 0 && tiles->tiles[other].terrain == tile.terrain;
    };
    for (int quarter = 0; tile.autotile && quarter < 4; ++quarter) {
      // Quarters 0 to 3 are top-left, top-right, bottom-left and bottom-right; quarter 1 looks
      // right (dx 1) and up (dy -1).
      const int dx = quarter % 2 ? 1 : -1, dy = quarter / 2 ? 1 : -1;
      cell.offsets[quarter] = PieceFor(joins(dx, 0), joins(0, dy), joins(dx, dy));
    }
    // Variants replace plain tiles and cells that are interior in all four quarters; mixed cells
    // keep their pieces. All quarters get the same offset, so they come from one tile: an interior
    // with 2 variants gets 4, 5 or 6.
    if (!tile.autotile || std::ranges::count(cell.offsets, kInterior) == 4)
      cell.offsets.fill(cell.offsets[0] + Scatter(column, row) % (tile.variants + 1));
  }
}

TileMap::Cell TileMap::CellFrom(const std::vector<TileLayer>& layers, int index) {
  TileStacks::Stack ground, overlay;
  bool blocks = false;
  for (const TileLayer& layer : layers) {
    const TileStacks::Tile& tile = layer.tiles[index];
    if (tile.id < 0) continue;
    (layer.overlay ? overlay : ground).push_back(tile);
    const TileSet::Collision own = tiles->tiles[tile.id].collision;
    // The highest ground tile with a collision of its own wins: a passable bridge above blocking
    // water leaves the cell passable.
    if (!layer.overlay && own != TileSet::Collision::Inherit) blocks = own == TileSet::Collision::Block;
  }
  // A cell with nothing but overlay tiles is blocked as well, and gets 1 | 4 = 5.
  const int collision = (blocks || ground.empty() ? kBlocked : kPassable) | (overlay.empty() ? 0 : kOverlay);
  return {collision, stacks->Add(std::move(ground)), stacks->Add(std::move(overlay))};
}

Vec2 TileMap::CellSize() const { return Vec2(tiles ? tiles->tileSize / kPixelsPerUnit : 0); }

int TileMap::CollisionAt(Vec2 worldPosition) const {
  if (!HasMap()) return kBlocked;
  const Vec2 cell = (worldPosition - Vec2(GetNode().WorldPosition())) / CellSize();
  // World y points up and rows count down, hence the minus sign. `floor` keeps a point just left
  // of the map, at -0.5, in column -1, which is blocked, and not in column 0.
  return CollisionAtCell(ToInt(std::floor(cell.x)), ToInt(std::floor(-cell.y)));
}

int TileMap::CollisionAtCell(int column, int row) const {
  return column >= 0 && column < width && row >= 0 && row < height ? cells[row * width + column].collision : kBlocked;
}

// Made on the first call and kept until the map is unloaded. Animated tiles appear as the tiles
// named in the map, not as a frame.
SpritePtr TileMap::MinimapSprite() {
  if (minimap || !HasMap()) return minimap;
  constexpr int kSize = kMinimapCellSize;
  std::vector<Bitmap> thumbnails;
  // Shrinks each stack once, however many cells use it; the stack's number is the index of its
  // thumbnail.
  for (int stack = 0; stack < stacks->Count(); ++stack) thumbnails.push_back(stacks->Flatten(stack).Shrunk(kSize));
  Bitmap picture(width * kSize, height * kSize);
  for (int index = 0; index < width * height; ++index)
    for (const int stack : {cells[index].ground, cells[index].overlay})
      if (stack >= 0)
        picture.Paint(index % width * kSize, index / width * kSize, thumbnails[stack], 0, 0, kSize, kSize);
  return minimap = Sprite::From(std::make_shared<Texture>(std::move(picture), Filter::Smooth));
}

void TileMap::Describe(Fields& fields) {
  fields("map", map);
  fields("tileSet", tileSet);
}

// Loads what the fields name. The copy is needed because `Load` assigns to `tileSet`, and if that
// map is already shown nothing happens.
void TileMap::OnCreate() { SetTileSet(std::string(tileSet)); }

void TileMap::Draw(DrawList& list, const Placement& placement) {
  if (!HasMap()) return;
  DrawStacks(list, placement, &Cell::ground, kGroundDepth);
  DrawStacks(list, placement, &Cell::overlay, kOverlayDepth);
}

void TileMap::DrawStacks(DrawList& list, const Placement& placement, int Cell::*stack, float depth) {
  Layer layer = placement.layer;
  layer.depth += depth;
  list.Begin(layer, placement.clip);
  // From here on a unit is a cell.
  const Affine toScreen = placement.toScreen * Affine::From({}, CellSize());
  // The visible part of the screen, in cells.
  const Rect view = toScreen.Inverse()(placement.clip);
  // The bounds keep the index inside `cells`. A map that lies wholly outside the view gives a
  // first column or row behind the last, and nothing is drawn.
  const int left = std::max(0, ToInt(view.x)), right = std::min(width - 1, ToInt(view.XMax()));
  // Rows run against y: a view from y = -7 to y = -2 covers rows 2 to 7.
  const int top = std::max(0, ToInt(-view.YMax())), bottom = std::min(height - 1, ToInt(-view.y));
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const int number = cells[row * width + column].*stack;
      if (number < 0) continue;
      const TileStacks::Picture& picture = stacks->PictureOf(number, Time::Game());
      // Overlay cells are mixed, and changing the blend from one to the next costs more than it saves.
      const Blend blend = picture.opaque && stack == &Cell::ground ? Blend::Cover : Blend::Alpha;
      list.Add(picture.texture, picture.source, Rect::Between(Vec2(column, -row), Vec2(column + 1, -row - 1)), toScreen,
               Color::White(), blend);
    }
  }
}

}  // namespace vellmoor
