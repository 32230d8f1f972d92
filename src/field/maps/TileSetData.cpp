#include "field/maps/TileSetData.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void TileSetData::TileSetGroup::Describe(Fields& fields) { fields("TileSetList", TileSetList); }

std::string TileSetData::GetTileSet(int group, eTileSetKind kind) const {
  if (group < 0 || group >= std::ssize(TileSetGroupList) || !IsKind(kind)) return {};
  return TileSetGroupList[group].TileSetList[static_cast<int>(kind)];
}

void TileSetData::Describe(Fields& fields) { fields("TileSetGroupList", TileSetGroupList); }

}  // namespace vellmoor
