/*
 * Assembles grids into one sheet of tiles, and produces its picture and its description as a Tiled
 * tileset. Add checks a grid, claims its tiles and records their properties. Paint then draws from
 * the kept grids, while Describe reads only the tile map. Ids run from left to right and then
 * down, so id % Columns is a tile's column and id / Columns its row. The sheet's height follows
 * from the highest id, so picture and description match only if no grid is added between them.
 */
#include "art/TileSheet.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

namespace vellmoor::art {
namespace {

// The least number of tiles in a terrain's row; those beyond it count as variants.
constexpr int AutoTileRun = 5;

/// The collision of each tile of one frame, row by row; empty where the layer below decides.
std::vector<std::string> ReadCollisions(const Grid& grid, int tileCount) {
  std::string text = grid.Text("collision");
  if (text.empty() || text == "block" || text == "pass") return std::vector<std::string>(tileCount, text);
  // Slashes may part the rows of a mask for the eye. For 2 x 2 tiles, "xo/-x" gives block, pass,
  // nothing, block.
  std::erase(text, '/');
  if (std::ssize(text) != tileCount || text.find_first_not_of("xo-") != std::string::npos) {
    grid.Fail(fmt::format("collision must be block, pass or a mask of {} marks from x, o and -", tileCount));
  }
  std::vector<std::string> collisions;
  for (char mark : text) collisions.emplace_back(mark == 'x' ? "block" : mark == 'o' ? "pass" : "");
  return collisions;
}

// Returns how many tiles are alternatives. A plain grid states the number, which must leave room
// for the first tile: 3 columns allow up to 2 variants. A terrain derives it from its width, so 7
// columns give 7 - 5 = 2.
int ReadVariants(const Grid& grid, int columns, int frameRows) {
  if (grid.Text("terrain").empty()) {
    const int variants = grid.Number("variants", 1, 0);
    if (variants >= columns) grid.Fail(fmt::format("{} variants need {} tiles side by side", variants, variants + 1));
    return variants;
  }
  if (columns < AutoTileRun || frameRows != 1) {
    grid.Fail(fmt::format("a terrain is one row of at least {} tiles", AutoTileRun));
  }
  return columns - AutoTileRun;
}

void AddProperty(pugi::xml_node tile, const char* name, const char* type, const std::string& value) {
  // All of a tile's properties share one parent element, made when the first is added.
  pugi::xml_node properties = tile.child("properties");
  if (!properties) properties = tile.append_child("properties");
  pugi::xml_node property = properties.append_child("property");
  property.append_attribute("name") = name;
  property.append_attribute("type") = type;
  property.append_attribute("value") = value.c_str();
}

void AddAnimation(pugi::xml_node tile, const std::vector<int>& frames, int milliseconds) {
  pugi::xml_node animation = tile.append_child("animation");
  for (int id : frames) {
    pugi::xml_node frame = animation.append_child("frame");
    frame.append_attribute("tileid") = id;
    frame.append_attribute("duration") = milliseconds;
  }
}

}  // namespace

void TileSheet::Add(Grid grid) {
  grid.AllowOptions({"id", "collision", "terrain", "joins", "variants", "frames", "ms"});
  const int firstId = grid.Number("id", 0);
  const int frames = grid.Number("frames", 1, 1);
  // Animation frames are stacked downwards, so the height must divide into whole tiles for every
  // frame. A grid 4 tiles high with 2 frames has 2 rows in each.
  if (grid.Width() % TileSize != 0 || grid.Height() % (TileSize * frames) != 0) {
    grid.Fail(fmt::format("{} x {} pixels do not make whole tiles", grid.Width(), grid.Height()));
  }
  const int columns = grid.Width() / TileSize;
  const int frameRows = grid.Height() / TileSize / frames;
  // The claim covers the tiles of every frame, though the loop below gives a collision only to
  // those of the first.
  Claim(grid, firstId, columns, frameRows * frames);

  const std::vector<std::string> collisions = ReadCollisions(grid, columns * frameRows);
  for (int index = 0; index < std::ssize(collisions); ++index) {
    // The index counts within the grid, whose rows are shorter than the sheet's or equal: in a
    // grid 4 tiles wide, index 5 is one sheet row down and one column right of `firstId`.
    const int id = firstId + index / columns * Columns + index % columns;
    Tile& tile = tiles[id];
    tile.collision = collisions[index];
    tile.terrain = grid.Text("joins");
    // In a terrain only the first tile carries the animation.
    const bool isPlacedOnMaps = index == 0 || grid.Text("terrain").empty();
    if (frames == 1 || !isPlacedOnMaps) continue;
    // There is no fallback, so an animated grid must state its duration.
    tile.frameMilliseconds = grid.Number("ms", 1);
    // The same tile in the next frame lies `frameRows` sheet rows further down.
    for (int frame = 0; frame < frames; ++frame) tile.frames.push_back(id + frame * frameRows * Columns);
  }
  // This comes after the loop, which has set the first tile's terrain from "joins"; a terrain's
  // own name must replace that.
  Tile& first = tiles[firstId];
  first.startsRun = !grid.Text("terrain").empty();
  if (first.startsRun) first.terrain = grid.Text("terrain");
  first.variants = ReadVariants(grid, columns, frameRows);
  // Everything above still reads the grid, so it is moved last.
  grids.push_back(std::move(grid));
}

// Enters the grid's rectangle of tiles in the map under its name, refusing to wrap past the right
// edge or to share a tile with another grid.
void TileSheet::Claim(const Grid& grid, int firstId, int columns, int rows) {
  if (firstId % Columns + columns > Columns) grid.Fail("it runs over the right edge of the sheet");
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int id = firstId + row * Columns + column;
      // An existing tile is left as it was and returned, so the error can name its owner.
      const auto [tile, isFree] = tiles.try_emplace(id);
      if (!isFree) grid.Fail(fmt::format("tile {} already belongs to [{}]", id, tile->second.owner));
      tile->second.owner = grid.name;
    }
  }
}

// The map is ordered, so its last key is the highest id. An empty sheet still has one row, which
// keeps the picture from having no height.
int TileSheet::Rows() const { return tiles.empty() ? 1 : tiles.rbegin()->first / Columns + 1; }

Bitmap TileSheet::Paint(const Palette& palette, Lighting lighting) const {
  Bitmap sheet(Columns * TileSize, Rows() * TileSize);
  for (const Grid& grid : grids) {
    // Add has already read this option with the same bound, so it cannot fail here.
    const int id = grid.Number("id", 0);
    sheet.Paste(grid.Paint(palette, lighting), id % Columns * TileSize, id / Columns * TileSize);
  }
  return sheet;
}

std::string TileSheet::Describe(const std::string& name) const {
  pugi::xml_document document;
  pugi::xml_node set = document.append_child("tileset");
  set.append_attribute("version") = "1.8";
  set.append_attribute("name") = name.c_str();
  set.append_attribute("tilewidth") = TileSize;
  set.append_attribute("tileheight") = TileSize;
  set.append_attribute("tilecount") = Columns * Rows();
  set.append_attribute("columns") = Columns;
  pugi::xml_node image = set.append_child("image");
  image.append_attribute("source") = (name + ".png").c_str();
  image.append_attribute("width") = Columns * TileSize;
  image.append_attribute("height") = Rows() * TileSize;

  // Tiles come out in the order of their ids, whatever the order in which grids were added. Ids
  // that no grid claimed get no element, though "tilecount" includes them.
  for (const auto& [id, tile] : tiles) {
    pugi::xml_node node = set.append_child("tile");
    node.append_attribute("id") = id;
    node.append_attribute("type") = tile.owner.c_str();
    if (!tile.collision.empty()) AddProperty(node, "collision", "string", tile.collision);
    if (!tile.terrain.empty()) AddProperty(node, "terrain", "string", tile.terrain);
    if (tile.startsRun) AddProperty(node, "autotile", "bool", "true");
    if (tile.variants > 0) AddProperty(node, "variants", "int", std::to_string(tile.variants));
    if (!tile.frames.empty()) AddAnimation(node, tile.frames, tile.frameMilliseconds);
  }
  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

}  // namespace vellmoor::art
