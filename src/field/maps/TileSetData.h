#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamestate/constants/eTileSetKind.h"

namespace vellmoor {

class Fields;

/// The tile sets, in groups that each show the same tiles by day, by night and in sepia.
class TileSetData {
 public:
  static constexpr int KIND_COUNT = 3;

  struct TileSetGroup {
    void Describe(Fields& fields);
    std::array<std::string, KIND_COUNT> TileSetList;
  };

  static int GetKindCount() { return KIND_COUNT; }
  static bool IsKind(eTileSetKind kind) { return static_cast<unsigned>(kind) < KIND_COUNT; }
  /// Makes `size` groups out of a flat list of their tile sets.
  void Create(int size, const std::vector<std::string>& list);
  /// The resource name; empty for an unknown group or kind.
  std::string GetTileSet(int group, eTileSetKind kind) const;

  void Describe(Fields& fields);

  std::vector<TileSetGroup> TileSetGroupList;
};

}  // namespace vellmoor
