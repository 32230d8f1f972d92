#pragma once

#include <map>
#include <string>

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

/// Keeps the field's nodes, asleep, while a battle or the menu has the screen.
class SceneChangeDataHold : public SingletonComponent<SceneChangeDataHold> {
 public:
  static constexpr const char* OBJECT_NAME = "SceneChangeDataHold";

  /// Parks the node under its name.
  void DataHold(Node& object);
  /// The parked node named like `object`; null when there is none.
  Node* GetChild(const Node& object) const;
  /// Moves the children of the parked node named like `parent` under `parent`.
  void ChangeChildParent(Node& parent);
  /// Destroys everything parked.
  void AllDataClear();

  void OnCreate() override { CheckInstance(); }

  /// Whether each parked node was active.
  std::map<std::string, bool> HoldDic;
  int MapID = -1;
  std::string SaveFieldBgm;
  /// Resource names of the map and tile set that the field showed.
  std::string MapPrevData;
  std::string TileSetPrevData;
  /// A script began the battle.
  bool IsBattleAfterFadeIn = false;
};

}  // namespace vellmoor
