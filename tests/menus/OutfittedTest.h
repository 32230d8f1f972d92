// The whole game on the tables of tests/fixtures/games/outfitted.
#pragma once

#include <algorithm>

#include "framework/scene/SceneManager.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MenuScene.h"
#include "support/EngineTest.h"

namespace vellmoor {

using namespace menus;

class OutfittedTest : public EngineTest {
 protected:
  OutfittedTest() : EngineTest({.game = "outfitted"}) {}

  // The order matters: the title has to be up before the first play can run, and the second opens
  // the menu from the game that it leaves.
  void OpenMenu() {
    BootToTitle();
    RunPlay("parts/outfit.play");
    RunPlay("parts/open-menu.play");
  }
  static MenuScene& Menu() { return *SceneManager::Instance()->GetScene<MenuScene>(eSceneKind::Menu); }

  // An unknown name gives the number of rows, one past the last valid item.
  static int ItemNamed(const std::string& name) {
    const auto& texts = Data().itemStr;
    const auto row = std::ranges::find(texts, name, [](const auto& columns) { return columns[DLDH::IT_STR_NAME]; });
    return static_cast<int>(row - texts.begin());
  }
  // Counts over the whole log of calls, so a later check sees the running total.
  int CallsOf(const std::string& method) const {
    return static_cast<int>(std::ranges::count(driver.pluginCalls, method, &PluginCall::method));
  }
};

}  // namespace vellmoor
