// A fixture that stands the party on the arena's map, from where it can be sent into the arena's battles.
#pragma once

#include <gmock/gmock.h>

#include "app/Game.h"
#include "battle/BattleScene.h"
#include "drive/Fighter.h"
#include "engine/core/Application.h"
#include "events/GEvent.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "support/EngineTest.h"

namespace vellmoor {

class ArenaTest : public EngineTest {
 protected:
  static constexpr int kParty = GDH::BT_ST_PLAYER;
  static constexpr int kEnemy = GDH::BT_ST_ENEMY;

  ArenaTest() : EngineTest(ArenaOptions()) {}

  static Driver::Options ArenaOptions() {
    Driver::Options options;
    options.game = "arena";
    return options;
  }

  void SetUp() override {
    StartGame();
    RunPlay("parts/enter-arena.play");
  }

  /// Starts one of the arena's battles and waits for the first command.
  void Begin(const std::string& name) { driver.Run("event ev_arena " + name + "\nuntil-command"); }

  /// Gives a command and lets the round pass, without hurrying any line.
  void Round(Fighter::Command command = {}) {
    fighter.Give(command);
    driver.Until("the next command", [] { return Battle().IsAwaitingCommand(); });
  }

  static Fighter::Command Guard() { return {Fighter::Command::Kind::Guard}; }

  static OriginalGameData& Data() { return *OriginalGameData::Instance(); }
  static BattleScene& Battle() { return *BattleScene::Current(); }
  static int HitPoints(int side) { return Data().btAB[side][GDH::AB_HP]; }
  template <class T = Node>
  static T& Part(eUIKind panel, const std::string& path) {
    return *UIManager::Instance()->GetUIChild<T>(panel, path);
  }

  Fighter fighter{driver};
};

}  // namespace vellmoor
