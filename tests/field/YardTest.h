#pragma once

#include "app/Game.h"
#include "drive/FieldPlayer.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "support/EngineTest.h"

namespace vellmoor {

/// A new game in the test yard (tests/fixtures/games/yard), with the player in control.
class YardTest : public EngineTest {
 protected:
  static constexpr int kYard = 2, kShed = 10;
  static constexpr Chip kStart{4, 7};
  static constexpr int kSolved = 600, kSecondThought = 602, kThoughtTwice = 603;

  YardTest() : EngineTest({.engine = {}, .game = "yard"}), player(driver) {}

  void SetUp() override {
    StartGame();
    RunPlay("parts/start-game.play");
    player.FinishTalk();
  }

  static FieldScene& Field() { return *FieldScene::Current(); }

  /// Keeps all the field's script slots busy for two seconds.
  static void FillScriptSlots() {
    while (Field().SetEventer("ev_yard", "idle") >= 0) {
    }
  }

  template <class T>
  static T& ObjectAt(Chip chip) {
    for (T* object : Field().npcParent->GetComponentsInChildren<T>(true)) {
      if (ChipOf(object->Position()) == chip) return *object;
    }
    throw std::runtime_error("nothing of that kind stands there");
  }

  FieldPlayer player;
};

}  // namespace vellmoor
