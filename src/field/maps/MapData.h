#pragma once

#include <array>
#include <string>
#include <vector>

namespace vellmoor {

class Fields;
class GEvent;

/// What the field needs to enter one map: where the party starts, and which scripts fill it.
struct MapLoadData {
  // Entries of `data`
  static constexpr int ID = 0, START_X = 1, START_Y = 2, START_DIR = 3, TILE_DATA = 4;
  // Entries of `strData`
  static constexpr int NAME = 0, CHARA_LABEL = 1, EVENTER_LABEL = 2, START_LABEL = 3;
  // Entries of `checkData`
  static constexpr int HAS_ENCOUNT = 0, HAS_TREASURE = 1, HAS_FIELD_ITEM = 2, HAS_GATE = 3, HAS_PANEL = 4;
  // Entries of an icon
  static constexpr int ICON_KIND = 0, ICON_FLAG = 1, ICON_X = 2, ICON_Y = 3;

  using sMapLoadIconData = std::array<int, 4>;

  MapLoadData() = default;
  /// Reads the record from the running script instead of the asset. Such a record names no tiles.
  MapLoadData(int id, GEvent& evt);

  /// Map data writes "no script" as an empty text or "-1".
  static bool NamesScript(const std::string& label) { return !label.empty() && label != "-1"; }

  void Describe(Fields& fields);

  std::array<int, 5> data{0, 0, 0, 0, -1};
  std::array<std::string, 4> strData;
  std::array<bool, 5> checkData{};
  std::vector<sMapLoadIconData> iconData;
};

/// The list of all maps, by id.
class MapData {
 public:
  int GetLoadLength() const { return static_cast<int>(LoadData.size()); }
  bool HasMap(int id) const { return id >= 0 && id < GetLoadLength(); }
  /// An unknown id gives the record of a map with nothing on it.
  const MapLoadData& GetLoadData(int id) const;
  /// The resource name of the map's tiles; empty when it has none.
  std::string GetMapData(int id) const;

  void Describe(Fields& fields);

  std::vector<std::string> AutoTileData;
  std::vector<MapLoadData> LoadData;
};

}  // namespace vellmoor
