// The debug overlay's pages, and the tuning values that normal play reads. It exists for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class DebugController : public SingletonComponent<DebugController> {
 public:
  // The pages: children of `DebugObject`.
  static constexpr const char *ON_PATH = "On", *OFF_PATH = "Off", *FLAG_PATH = "Flag", *FIELD_PATH = "Field",
                              *BATTLE_PATH = "Battle", *MAP_PATH = "Map", *ENEMY_ACTION_PATH = "EnemyAction",
                              *PAD_PATH = "Pad", *EFFECT_PATH = "Effect", *FONT_PATH = "Font", *SAVE_PATH = "Save",
                              *LOAD_PATH = "Load", *DATA_PATH = "Data", *STATE_PATH = "State", *ENC_PATH = "Enc",
                              *ITEM_PATH = "Item", *WEATHER_PATH = "Weather", *BETA_PATH = "Beta",
                              *EVENT_PATH = "Event";
  static constexpr int DEBUG_SAVE_FILE_COUNT = 10;

  void SetChildAvtive(bool isActive, std::string_view path);
  /// The content of the page's list; null when it has none.
  Node* GetChild(std::string_view path) const;
  /// Shows `change` in place of `now`. Back then leads to `now`, and from there to `prev`.
  void ChangeWindow(std::string change, std::string now, std::string prev);
  void BackPage();
  void DebugOn();
  void DebugOff();
  void RunInit();
  bool IsCheckDebugProc() const { return IsDebugProc; }

  static Color GetButtonColor(bool active);
  /// Of the button that opens the overlay.
  void SetButtonAlpha(float alpha);
  void OffButtonHide();
  void OffButtonShow();

  void Describe(Fields& fields) override;
  /// Before the scenes, which would take the Back press for themselves.
  int Order() const override { return -50; }
  void OnCreate() override;
  void OnFrame() override;

  // The overlay.
  Ref<Node> DebugObject;
  bool IsDebug = false;
  bool IsRunInit = false;
  /// The overlay is open, and the scenes stand still.
  bool IsDebugProc = false;
  std::string PathNow = ON_PATH, PathPrev, PathPrevBack;

  // The field.
  bool IsDebugMainPlayerColl = false;
  bool IsDebugEncountCansel = false;
  bool IsDebugMessageAutoSkip = false;
  /// Steps between encounters for each rate type, the upper bounds excluded.
  int DebugEncLowMin = 30, DebugEncLowMax = 50;
  int DebugEncMiddleMin = 25, DebugEncMiddleMax = 40;
  int DebugEncHighMin = 20, DebugEncHighMax = 30;
  float DebugMapAdd = 0.0001f;
  int DebugItemLength = 0;

  // The battle.
  /// A forced position in the enemy's action pattern; -1 is none.
  int DebugSetEnemyAction = -1;
  float DebugBattleWaitRate = 1, DebugBattleSpeed = 1;
  bool IsDebugBattleSpeedEffect = false, IsDebugBattleSpeedDamage = false;
  bool IsDebugPlayerInvincible = false, IsDebugEnemyInvincible = false;
  bool IsDebugPlayerDeath = false, IsDebugEnemyDeath = false;
  bool IsDebugStatePlayer = false, IsDebugStateEnemy = false;
  bool IsDebugViewState = false;
  float DebugGetExpRate = 1, DebugGetGoldRate = 1;

 private:
  Node* Page(std::string_view path) const { return DebugObject && !path.empty() ? DebugObject->Find(path) : nullptr; }
};

}  // namespace vellmoor
