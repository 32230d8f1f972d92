/*
 * Loads each map from a YAML description and a TMX terrain, and resolves references to places and
 * characters on it. LoadAll runs LoadMap for each description, then AssignIds, then sorts.
 * LoadTerrain fills in the size and the named spots, which FindArea needs to turn a reference into
 * chips and to check that they lie on the map. Ids depend on the whole set of maps, so they stay
 * -1 until all are loaded.
 */
#include "maps/MapSource.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

namespace vellmoor::pack {
namespace {

constexpr double ChipPixels = 24;

Area ObjectArea(const pugi::xml_node& object) {
  const auto chips = [&](const char* attribute) { return object.attribute(attribute).as_double() / ChipPixels; };
  const auto size = [&](const char* attribute) { return std::max(1, static_cast<int>(std::lround(chips(attribute)))); };
  // A point lies in its chip; a rectangle drawn by hand snaps to the nearest grid lines.
  const double snap = object.attribute("width") ? 0.5 : 0;
  // An x of 47 pixels is 1.96 chips: a point there lies in chip 1, while a rectangle starts at
  // chip 2. Sizes are rounded and are at least 1, which also covers a point, whose missing width
  // reads as 0.
  return {static_cast<int>(std::floor(chips("x") + snap)), static_cast<int>(std::floor(chips("y") + snap)),
          size("width"), size("height")};
}

void LoadTerrain(MapSource& map) {
  // The text is kept beside the parsed document because pugixml reports offsets, which `locate`
  // turns into line numbers by counting line breaks.
  const std::string text = ReadFile(map.terrain);
  const auto locate = [&](ptrdiff_t offset) {
    return Location{map.terrain.string(), 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'))};
  };
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    Fail(locate(std::min(result.offset, std::ssize(text))), "{}", result.description());
  }
  const pugi::xml_node root = document.child("map");
  map.width = root.attribute("width").as_int();
  map.height = root.attribute("height").as_int();
  if (map.width <= 0 || map.height <= 0) Fail({map.terrain.string()}, "expected a <map> with a width and a height");
  for (const pugi::xml_node& group : root.children("objectgroup")) {
    for (const pugi::xml_node& object : group.children("object")) {
      const std::string spot = object.attribute("name").as_string();
      // Objects without a name are skipped. All object groups share one set of names, so a name
      // used in two groups is refused as well.
      if (spot.empty() || map.spots.emplace(spot, ObjectArea(object)).second) continue;
      Fail(locate(object.offset_debug()), "there is already a spot '{}'", spot);
    }
  }
}

MapSource LoadMap(Sources& sources, const std::filesystem::path& file) {
  MapSource map{{file.stem().string(), {file.string()}}, sources.Load(file)};
  const Token terrain = map.description.Get("terrain", map.name.text);
  for (const auto& candidate : sources.Files("maps", ".tmx")) {
    if (candidate.stem() == terrain.text) map.terrain = candidate;
  }
  if (map.terrain.empty()) Fail(terrain.where, "there is no maps/{}.tmx", terrain.text);
  LoadTerrain(map);
  map.characters = map.description.Child("characters").Rows();
  return map;
}

/// A map laid over the game may claim the id of one of its maps, which then takes the first free number.
void AssignIds(std::vector<MapSource>& maps, const Sources& sources) {
  const auto holder = [&](int id) { return std::ranges::find(maps, id, &MapSource::id); };
  for (MapSource& map : maps) {
    if (!map.description.Has("id")) continue;
    const Token claim = map.description.Get("id");
    const int id = ToInt(claim);
    if (id < 0 || id >= std::ssize(maps)) Fail(claim.where, "map ids run from 0 without gaps, so {} cannot be one", id);
    if (const auto other = holder(id); other != maps.end()) {
      if (sources.IsInFirstLayer(claim.where.file)) Fail(claim.where, "id {} belongs to '{}'", id, other->name.text);
      other->id = -1;
    }
    map.id = id;
  }
  // Say the game's maps a and b claim 0 and 1, and c from a later layer then claims 0: a falls
  // back to -1 and gets 2 here. The ids in use are distinct and below the number of maps, so while
  // one is free some map must still have -1, and holder(-1) finds it.
  for (int id = 0; id < std::ssize(maps); ++id) {
    if (holder(id) == maps.end()) holder(-1)->id = id;
  }
}

}  // namespace

std::optional<Area> ParseArea(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, ',')) {
    const auto number = ParseInt(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() == 2) return Area{numbers[0], numbers[1]};
  if (numbers.size() == 4) return Area{numbers[0], numbers[1], numbers[2], numbers[3]};
  return std::nullopt;
}

std::vector<MapSource> MapSource::LoadAll(Sources& sources) {
  std::vector<MapSource> maps;
  for (const auto& file : sources.Files("maps", ".yaml")) maps.push_back(LoadMap(sources, file));
  AssignIds(maps, sources);
  // The ids now run from 0 without gaps, so after sorting a map's id is also its index.
  std::ranges::sort(maps, {}, &MapSource::id);
  return maps;
}

Area MapSource::FindArea(const Token& reference) const {
  std::optional<Area> area = ParseArea(reference.text);
  if (!area) {
    // The first sign begins the distance, so a spot with + or - in its name cannot be found. With
    // `door` at 5,7, "door+2,-1" gives 7,6. The size comes from the distance text as well, so two
    // numbers mean one chip however large `door` is.
    const size_t sign = reference.text.find_first_of("+-");
    const auto spot = spots.find(reference.text.substr(0, sign));
    if (spot == spots.end()) {
      Fail(reference.where, "map '{}' has no spot called '{}'", name.text, reference.text.substr(0, sign));
    }
    area = sign == std::string::npos ? spot->second : ParseArea(reference.text.substr(sign));
    if (!area) Fail(reference.where, "expected SPOT+DX,DY, found '{}'", reference.text);
    if (sign != std::string::npos) {
      area->x += spot->second.x;
      area->y += spot->second.y;
    }
  }
  if (area->x < 0 || area->y < 0 || area->x + area->width > width || area->y + area->height > height) {
    Fail(reference.where, "'{}' lies outside map '{}'", reference.text, name.text);
  }
  return *area;
}

std::optional<int> MapSource::FindCharacter(const std::string& character) const {
  for (int index = 0; index < std::ssize(characters); ++index) {
    if (characters[index].name.text == character) return index;
  }
  return std::nullopt;
}

}  // namespace vellmoor::pack
