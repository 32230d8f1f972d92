#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "gamestate/battle/EncountRow.h"

namespace vellmoor {

class GEvent;

/// The enemy groups of the current map, by zone key.
class EncountTable : public Component {
 public:
  using TableData = EncountRow;
  static constexpr int ENEMY_ACTION_LENGTH = EncountRow::ENEMY_ACTION_LENGTH;

  /// Reads the whole list of rows and keeps those with one of the keys.
  void EntryTableData(GEvent& evt, const std::vector<int>& keys);
  /// Picks one of the key's rows by weight and makes it the next battle. False when there is none to pick.
  bool CheckEncount(int key) const;
  /// Replaces the loaded enemy and background pictures by those that these rows need.
  void LoadImage() const;
  void DataClear() { TableDic.clear(); }

  std::map<int, std::vector<TableData>> TableDic;
};

}  // namespace vellmoor
