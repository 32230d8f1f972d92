#include "field/maps/MapData.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void MapLoadData::Describe(Fields& fields) {
  fields("data", data);
  fields("strData", strData);
  fields("checkData", checkData);
  fields("iconData", iconData);
}

const MapLoadData& MapData::GetLoadData(int id) const {
  static const MapLoadData empty;
  return HasMap(id) ? LoadData[id] : empty;
}

std::string MapData::GetMapData(int id) const {
  const int index = GetLoadData(id).data[MapLoadData::TILE_DATA];
  return index >= 0 && index < std::ssize(AutoTileData) ? AutoTileData[index] : std::string();
}

void MapData::Describe(Fields& fields) {
  fields("AutoTileData", AutoTileData);
  fields("LoadData", LoadData);
}

}  // namespace vellmoor
