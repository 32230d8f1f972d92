// What a registered scene is, and which scene file to load.
#pragma once

#include <string>

namespace vellmoor {

enum class eSceneKind { Init = 0, Field = 1, Battle = 2, Menu = 3, Title = 4 };

enum class eSceneName { InitScene = 0, FieldScene = 1, BattleScene = 2, MenuScene = 3, TitleScene = 4 };

struct eSceneNameExtension {
  static std::string GetName(eSceneName e);
};

}  // namespace vellmoor
