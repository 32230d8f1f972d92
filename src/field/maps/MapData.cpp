/*
 * Builds map records, either from values read in sequence off a script event or through named
 * fields, and hands them out by id with a blank record standing in for an unknown one.
 */
#include "field/maps/MapData.h"

#include "engine/scene/Fields.h"
#include "events/GEvent.h"

namespace vellmoor {

MapLoadData::MapLoadData(int id, GEvent& evt) {
  data[ID] = id;
  // The reads follow the record's word order, so swapping two of them shifts the values that come
  // after.
  strData[NAME] = evt.ReadEventString();
  for (int entry : {START_X, START_Y, START_DIR}) data[entry] = evt.ReadShort();
  for (int entry : {CHARA_LABEL, EVENTER_LABEL, START_LABEL}) strData[entry] = evt.ReadEventString();
  for (bool& has : checkData) has = evt.GetReadEventBool();
  for (int icons = evt.ReadShort(); icons > 0; --icons) {
    for (int& word : iconData.emplace_back()) word = evt.ReadShort();
  }
}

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
  // The blank record's tile index is -1, so an unknown id fails the range test and gives an empty
  // name.
  const int index = GetLoadData(id).data[MapLoadData::TILE_DATA];
  return index >= 0 && index < std::ssize(AutoTileData) ? AutoTileData[index] : std::string();
}

void MapData::Describe(Fields& fields) {
  fields("AutoTileData", AutoTileData);
  fields("LoadData", LoadData);
}

}  // namespace vellmoor
