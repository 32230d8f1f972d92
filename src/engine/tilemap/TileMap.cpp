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

Piece PieceFor(bool joinsSideways, bool joinsUpOrDown, bool joinsDiagonally) {
  if (joinsSideways && joinsUpOrDown) return joinsDiagonally ? kInterior : kInnerCorners;
  return joinsSideways ? kHorizontal : joinsUpOrDown ? kVertical : kIsolated;
}

unsigned Scatter(int column, int row) {
  unsigned hash = column * 0x9E3779B1u + row * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
  return hash ^ hash >> 13;
}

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
  if (HasMap() && mapName == map && tileSetName == tileSet) return true;
  map = mapName;
  tileSet = tileSetName;
  Unload();
  if (map.empty()) return true;
  try {
    tiles = TileSet::Load(tileSet);
    ReadLayers();
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    Unload();
    return false;
  }
  for (TileLayer& layer : layers) ResolveEdges(layer);
  ResolveCollisionsAndCover();
  return true;
}

void TileMap::Unload() {
  width = height = 0;
  layers.clear();
  minimap = nullptr;
}

void TileMap::ReadLayers() {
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
      if (id < 0 || id > std::ssize(tiles->tiles)) file.Fail(element, fmt::format("the tile set has no tile {}", id));
      layer.cells.push_back({.tile = static_cast<std::int16_t>(id - 1)});
    }
  }
}

void TileMap::ResolveEdges(TileLayer& layer) const {
  for (int index = 0; index < width * height; ++index) {
    Cell& cell = layer.cells[index];
    if (cell.tile < 0) continue;
    const TileSet::Tile& tile = tiles->tiles[cell.tile];
    const int column = index % width, row = index / width;
    const auto joins = [&](int dx, int dy) {
      // Beyond the map's edge lies more of what is at the edge.
      const int other =
          layer.cells[std::clamp(row + dy, 0, height - 1) * width + std::clamp(column + dx, 0, width - 1)].tile;
      return other >= 0 && tiles->tiles[other].terrain == tile.terrain;
    };
    for (int quarter = 0; tile.autotile && quarter < 4; ++quarter) {
      const int dx = quarter % 2 ? 1 : -1, dy = quarter / 2 ? 1 : -1;
      cell.offsets[quarter] = PieceFor(joins(dx, 0), joins(0, dy), joins(dx, dy));
    }
    if (!tile.autotile || std::ranges::count(cell.offsets, kInterior) == 4)
      cell.offsets.fill(cell.offsets[0] + Scatter(column, row) % (tile.variants + 1));
  }
}

void TileMap::ResolveCollisionsAndCover() {
  collisions.assign(width * height, kBlocked);
  for (int index = 0; index < width * height; ++index) {
    int ground = -1, overlay = 0;
    for (const TileLayer& layer : layers) {
      if (layer.cells[index].tile < 0) continue;
      const TileSet::Collision own = tiles->tiles[layer.cells[index].tile].collision;
      if (layer.overlay) {
        overlay = kOverlay;
      } else if (own != TileSet::Collision::Inherit || ground < 0) {
        ground = own == TileSet::Collision::Block ? kBlocked : kPassable;
      }
    }
    collisions[index] = (ground < 0 ? kBlocked : ground) | overlay;

    bool covered = false;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      Cell& cell = layer->cells[index];
      if (layer->overlay || cell.tile < 0) continue;
      cell.covered = covered;
      covered |= std::ranges::all_of(cell.offsets, [&](int offset) { return tiles->tiles[cell.tile + offset].opaque; });
    }
  }
}

Vec2 TileMap::CellSize() const { return Vec2(tiles ? tiles->tileSize / kPixelsPerUnit : 0); }

int TileMap::CollisionAt(Vec2 worldPosition) const {
  if (!HasMap()) return kBlocked;
  const Vec2 cell = (worldPosition - Vec2(GetNode().WorldPosition())) / CellSize();
  return CollisionAtCell(ToInt(std::floor(cell.x)), ToInt(std::floor(-cell.y)));
}

int TileMap::CollisionAtCell(int column, int row) const {
  return column >= 0 && column < width && row >= 0 && row < height ? collisions[row * width + column] : kBlocked;
}

SpritePtr TileMap::MinimapSprite() {
  if (minimap || !HasMap()) return minimap;
  Bitmap picture(width * kMinimapCellSize, height * kMinimapCellSize);
  for (const bool overlay : {false, true})
    for (const TileLayer& layer : layers)
      for (int index = 0; layer.overlay == overlay && index < width * height; ++index)
        PaintMinimapCell(picture, layer.cells[index], index % width, index / width);
  return minimap = Sprite::From(std::make_shared<Texture>(std::move(picture), Filter::Smooth));
}

void TileMap::PaintMinimapCell(Bitmap& minimapPicture, const Cell& cell, int column, int row) const {
  if (cell.tile < 0 || cell.covered) return;
  const int block = std::max(1, tiles->tileSize / kMinimapCellSize), area = block * block;
  for (int i = 0; i < kMinimapCellSize * kMinimapCellSize; ++i) {
    const int x = i % kMinimapCellSize, y = i / kMinimapCellSize;
    const Rect source =
        tiles->SourceOf(cell.tile + cell.offsets[2 * (2 * y / kMinimapCellSize) + 2 * x / kMinimapCellSize]);
    const int left = ToInt(source.x) + x * tiles->tileSize / kMinimapCellSize;
    const int top = ToInt(source.y) + y * tiles->tileSize / kMinimapCellSize;
    int sums[4] = {};
    for (int j = 0; j < area; ++j) {
      const std::uint8_t* pixel = tiles->picture.At(left + j % block, top + j / block);
      for (int channel = 0; channel < 4; ++channel) sums[channel] += (channel == 3 ? 255 : pixel[channel]) * pixel[3];
    }
    std::uint8_t* to = minimapPicture.At(column * kMinimapCellSize + x, row * kMinimapCellSize + y);
    const int alpha = sums[3] / (255 * area);
    for (int channel = 0; channel < 4; ++channel)
      to[channel] = (sums[channel] / area + to[channel] * (255 - alpha)) / 255;
  }
}

void TileMap::Describe(Fields& fields) {
  fields("map", map);
  fields("tileSet", tileSet);
}

void TileMap::OnCreate() { SetTileSet(std::string(tileSet)); }

void TileMap::Draw(DrawList& list, const Placement& placement) {
  if (!HasMap()) return;
  // From here on a unit is a cell.
  const Affine toScreen = placement.toScreen * Affine::From({}, CellSize());
  const Rect view = toScreen.Inverse()(placement.clip);
  const int left = std::max(0, ToInt(view.x)), right = std::min(width - 1, ToInt(view.XMax()));
  const int top = std::max(0, ToInt(-view.YMax())), bottom = std::min(height - 1, ToInt(-view.y));
  for (const TileLayer& layer : layers) {
    Layer place = placement.layer;
    place.depth += layer.overlay ? kOverlayDepth : kGroundDepth;
    list.Begin(place, placement.clip);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column)
        DrawCell(list, toScreen, layer.cells[row * width + column], column, row);
  }
}

void TileMap::DrawCell(DrawList& list, const Affine& toScreen, const Cell& cell, int column, int row) const {
  if (cell.tile < 0 || cell.covered) return;
  const int shown = tiles->ShownAt(cell.tile, Time::Game());
  const int split = std::ranges::count(cell.offsets, cell.offsets[0]) == 4 ? 1 : 2;
  const float share = 1.f / split, pixels = tiles->tileSize * share;
  for (int part = 0; part < split * split; ++part) {
    const int x = part % 2, y = part / 2;
    const Rect source = tiles->SourceOf(shown + cell.offsets[part]);
    list.Add(tiles->texture.get(), {source.x + x * pixels, source.y + y * pixels, pixels, pixels},
             {column + x * share, -row - (y + 1) * share, share, share}, toScreen, Color::White());
  }
}

}  // namespace vellmoor
