/*
 * Splits a flat list of resource names into groups of three and looks a name up by group and kind.
 */
#include "field/maps/TileSetData.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void TileSetData::TileSetGroup::Describe(Fields& fields) { fields("TileSetList", TileSetList); }

void TileSetData::Create(int size, const std::vector<std::string>& list) {
  TileSetGroupList.assign(size, {});
  // Entry 7 lands in group 2 at kind 1; a short list leaves the remaining names empty, and surplus
  // entries are ignored.
  for (int i = 0; i < size * KIND_COUNT && i < std::ssize(list); ++i) {
    TileSetGroupList[i / KIND_COUNT].TileSetList[i % KIND_COUNT] = list[i];
  }
}

std::string TileSetData::GetTileSet(int group, eTileSetKind kind) const {
  if (group < 0 || group >= std::ssize(TileSetGroupList) || !IsKind(kind)) return {};
  return TileSetGroupList[group].TileSetList[static_cast<int>(kind)];
}

void TileSetData::Describe(Fields& fields) { fields("TileSetGroupList", TileSetGroupList); }

}  // namespace vellmoor
