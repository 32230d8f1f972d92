/*
 * Builds the YAML text of an asset that describes the maps. It holds two lists, one with the
 * terrain names and one with the load data, and both follow the order of content.maps, so that
 * entries at the same position belong to the same map.
 */
#include "maps/MapLists.h"

namespace vellmoor::pack {
namespace {

// Each icon becomes four numbers: the icon, its flag test, and the x and y of its area. An icon
// without `shown_if` is tested with "always".
std::vector<std::vector<int>> Icons(const Content& content, const MapSource& map) {
  std::vector<std::vector<int>> icons;
  for (const Record& icon : map.description.Children("icons")) {
    const Area at = map.FindArea(icon.Get("at"));
    icons.push_back({content.names.Value("map_icon", icon.Get("icon")),
                     content.names.FlagTest(icon.Get("shown_if", "always")), at.x, at.y});
  }
  return icons;
}

void WriteLoadData(const Content& content, const MapSource& map, YAML::Emitter& out) {
  const Record& row = map.description;
  const Area start = map.FindArea(row.Get("start"));
  const int facing = content.names.Value("direction", row.Get("facing", "down"));
  const std::string& label = map.name.text;
  out << YAML::BeginMap;
  out << "data" << YAML::Flow << std::vector{map.id, start.x, start.y, facing, map.id};
  out << "strData" << YAML::Flow << std::vector{label, label, label, label};
  // Five booleans whose position gives them their meaning: zones or battles, chests, pickups,
  // gates, puzzles. Has asks only whether the column is there, so an empty list counts as true.
  out << "checkData" << YAML::Flow << YAML::BeginSeq << (row.Has("zones") || row.Has("battles"));
  for (const char* column : {"chests", "pickups", "gates", "puzzles"}) out << row.Has(column);
  out << YAML::EndSeq;
  out << "iconData" << YAML::Flow << Icons(content, map);
  out << YAML::EndMap;
}

}  // namespace

std::string MapDataAsset(const Content& content) {
  YAML::Emitter out;
  out << YAML::BeginMap << "AutoTileData" << YAML::BeginSeq;
  // Only the stem is used: a terrain file "forest.bin" gives "Maps/forest".
  for (const MapSource& map : content.maps) out << "Maps/" + map.terrain.stem().string();
  out << YAML::EndSeq << "LoadData" << YAML::BeginSeq;
  for (const MapSource& map : content.maps) WriteLoadData(content, map, out);
  out << YAML::EndSeq << YAML::EndMap << YAML::Newline;
  return out.c_str();
}

}  // namespace vellmoor::pack
