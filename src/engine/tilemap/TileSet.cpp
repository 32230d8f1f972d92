/*
 * Reads a tile sheet and its tile properties into one `TileSet`, shared by name. Every tile of the
 * sheet gets a default entry first, and the file's tile elements then change some of them. What is
 * checked while reading lets the users of the set add a piece or variant offset to an id without
 * looking at the bounds again.
 */
#include "engine/tilemap/TileSet.h"

#include <map>

#include "engine/core/Cache.h"
#include "engine/tilemap/TiledFile.h"

namespace vellmoor {
namespace {

constexpr int kMostTiles = 32767, kLongestFrame = 60000;

void ReadTile(const TiledFile& file, pugi::xml_node element, TileSet& set, std::map<std::string, int>& terrains) {
  const int count = static_cast<int>(set.tiles.size());
  const int id = file.Number(element, "id", 0, count - 1);
  TileSet::Tile& tile = set.tiles[id];
  for (const pugi::xml_node property : element.child("properties").children("property")) {
    const std::string name = property.attribute("name").value(), value = property.attribute("value").value();
    if (name == "autotile") tile.autotile = value == "true";
    // With the interior piece's 4, the largest offset is 68, which fits the byte that `TileStacks`
    // keeps for it.
    if (name == "variants") tile.variants = file.Number(property, "value", 0, 64);
    // The first tile with a name lends its id to all later ones of that name. Unnamed tiles keep
    // their own id, so they join only their like.
    if (name == "terrain") tile.terrain = terrains.emplace(value, id).first->second;
    if (name == "collision") {
      if (value != "block" && value != "pass") file.Fail(property, "a collision is 'block' or 'pass'");
      tile.collision = value == "block" ? TileSet::Collision::Block : TileSet::Collision::Pass;
    }
  }
  // Worked out after the loop, because the properties may come in any order. With 100 tiles, an
  // auto-tile with 2 variants may start at 100 - 5 - 2 = 93 at the latest and takes up 93 to 99.
  // Frames have the same limit, since the same offsets are added to them.
  const int lastStart = count - (tile.autotile ? TileSet::kRunLength : 1) - tile.variants;
  if (id > lastStart) file.Fail(element, "the tile's run or variants go past the end of the sheet");
  for (const pugi::xml_node frame : element.child("animation").children("frame"))
    tile.animation.push_back(
        {file.Number(frame, "tileid", 0, lastStart), file.Number(frame, "duration", 1, kLongestFrame)});
}

std::shared_ptr<const TileSet> Read(const std::string& name) {
  const TiledFile file(name, ".tsx", "tileset");
  auto set = std::make_shared<TileSet>();
  set->picture = Bitmap::Load(name);
  set->tileSize = file.Number(file.root, "tilewidth", 2, 256);
  // Rounds down, so a strip too narrow for a whole tile is ignored.
  set->columns = set->picture.width / set->tileSize;
  const int count = set->columns * (set->picture.height / set->tileSize);
  if (count == 0 || count > kMostTiles) file.Fail(file.root, name + ".png is missing, or is no sheet of such tiles");

  for (int id = 0; id < count; ++id) set->tiles.push_back({.terrain = id});
  std::map<std::string, int> terrains;
  for (const pugi::xml_node element : file.root.children("tile")) ReadTile(file, element, *set, terrains);
  return set;
}

}  // namespace

std::shared_ptr<const TileSet> TileSet::Load(const std::string& name) {
  // The cache holds only a weak pointer, so a set that nobody uses is freed and read anew next
  // time. If reading throws, the entry stays empty and the next call tries again.
  auto& known = Caches::Of<std::weak_ptr<const TileSet>>()[name];
  auto set = known.lock();
  if (!set) known = set = Read(name);
  return set;
}

int TileSet::ShownAt(int tile, float seconds) const {
  const std::vector<Frame>& frames = tiles[tile].animation;
  int length = 0;
  for (const Frame& frame : frames) length += frame.milliseconds;
  // Frames of 200 and 300 ms last 500 together; at 1.25 s the time is 1250 % 500 = 250, the first
  // frame leaves 50, and the second takes it below 0 and is shown.
  int time = length > 0 ? ToInt(seconds * 1000) % length : 0;
  for (const Frame& frame : frames)
    if ((time -= frame.milliseconds) < 0) return frame.tile;
  return tile;
}

}  // namespace vellmoor
