// Game-wide constants: limits, moments of saving, and the codes that tables and scripts use.
#pragma once

#include "gamestate/battle/BattleConstants.h"

namespace vellmoor {

struct GDH : BattleConstants {
  // Limits of gold, stars (HRP) and play time
  static constexpr int GOLD_MAX = 999999;
  static constexpr int GOLD_MIN = 0;
  static constexpr int HRP_MAX = 999;
  static constexpr int HRP_MIN = 0;
  static constexpr int PLAY_TIME_MAX = 359999;
  static constexpr int PLAY_TIME_MIN = 0;

  // Below HRP_REC_MAX stars, HRP_REC_VALUE of them come back every HRP_REC_COUNT seconds on the field
  static constexpr int HRP_REC_MAX = 30;
  static constexpr int HRP_REC_COUNT = 60;
  static constexpr int HRP_REC_VALUE = 1;

  // Moments of automatic saving
  static constexpr int AT_SAVE_ANY = -1;
  static constexpr int AT_SAVE_CHANGE_MAP = 0;
  static constexpr int AT_SAVE_END_BATTLE = 1;
  static constexpr int AT_SAVE_CHANGE_MENU = 2;
  static constexpr int AT_SAVE_CHAPTER_END = 3;
  static constexpr int AT_SAVE_EVENT_CALL = 4;
  static constexpr int AT_SAVE_TREASURE = 5;
  static constexpr int AT_SAVE_FIELD_ITEM = 6;
  static constexpr int AT_SAVE_TITLE_BACK = 7;
  static constexpr int AT_SAVE_GET_HRP = 8;
  static constexpr int AT_SAVE_PANEL = 9;
  static constexpr int AT_SAVE_MAX_LENGTH = 10;

  // Item kinds
  static constexpr int IT_KIND_REC = 0;
  static constexpr int IT_KIND_SU = 1;
  static constexpr int IT_KIND_DA = 2;
  static constexpr int IT_KIND_AB_ST = 3;
  static constexpr int IT_KIND_EV = 4;
  static constexpr int IT_KIND_AT = 5;
  static constexpr int IT_KIND_DF = 6;
  static constexpr int IT_KIND_NO = 7;

  // Growth types
  static constexpr int GROW_TYPE_A = 0;
  static constexpr int GROW_TYPE_B = 1;
  static constexpr int GROW_TYPE_C = 2;

  // Tip kinds
  static constexpr int TIPS_KIND_ALL = 0;
  static constexpr int TIPS_KIND_RESULT = 1;
  static constexpr int TIPS_KIND_LOSE = 2;

  // Subjects of the game-data commands and condition tests
  static constexpr int A_NONE = 0;
  static constexpr int A_AT_COUNT = 1;
  static constexpr int A_GU_COUNT = 2;
  static constexpr int A_CR_COUNT = 3;
  static constexpr int A_CO_COUNT = 4;
  static constexpr int A_AV_COUNT = 5;
  static constexpr int A_SK_COUNT = 6;
  static constexpr int A_IT_COUNT = 7;
  static constexpr int A_TURN_COUNT = 8;
  static constexpr int A_AB_HP = 9;
  static constexpr int A_AB_HP_MAX = 10;
  static constexpr int A_AB_AT = 11;
  static constexpr int A_AB_DF = 12;
  static constexpr int A_AB_CR = 13;
  static constexpr int A_AB_CO = 14;
  static constexpr int A_AB_AV = 15;
  static constexpr int A_AB_GR = 16;
  static constexpr int A_AB_EL = 17;
  static constexpr int A_ST = 18;
  static constexpr int A_BF = 19;
  static constexpr int A_IS_AV = 20;
  static constexpr int A_IS_CR = 21;
  static constexpr int A_IS_CO = 22;
  static constexpr int A_RUN_ACTION = 23;
  static constexpr int A_EQUIP_ITEM = 24;
  static constexpr int A_HAVE_ITEM = 25;
  static constexpr int A_USE_ITEM = 26;
  static constexpr int A_USE_SKILL = 27;
  static constexpr int A_PAD_INPUT = 28;
  static constexpr int A_GOLD = 29;
  static constexpr int A_EXP = 30;
  static constexpr int A_HERO_POINT = 31;

  // Where the game is published
  static constexpr const char* APP_ID = "vellmoor";
  static constexpr const char* PACKAGE_NAME = "org.example.vellmoor";
};

}  // namespace vellmoor
