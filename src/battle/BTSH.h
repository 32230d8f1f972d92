// Constants of the battle scene: turn states, effects, number kinds, banter columns and notices.
#pragma once

namespace vellmoor {

// Values are unique within a group and not across groups: TURN_SKILL_SET and ON_EFF_KIND_DBF_DF
// are both 27. The turn states are what BattleScene keeps in exData[I_TURN_STATE] and RunTurn
// dispatches on.
struct BTSH {
  // Turn states.
  static constexpr int TURN_ENEMY_APPEAR = 0;
  // RunTurn has no case for this state, nor for TURN_EFFECT and TURN_DAMAGE. They take its
  // default, which ends the frame's turns and leaves the state as it is.
  static constexpr int TURN_PLAY_EVENT = 2;
  // Doubles as an action code, so no code of the TURN_CALC group may take the value 5.
  static constexpr int TURN_INPUT_COMMAND = 5;
  static constexpr int TURN_EFFECT = 6;
  static constexpr int TURN_DAMAGE = 7;
  static constexpr int TURN_EN_START = 9;
  static constexpr int TURN_EN_ACTION = 10;
  static constexpr int TURN_START = 11;
  static constexpr int TURN_WIN_ENEMY_HIED = 16;
  static constexpr int TURN_WIN_RESULT_UI_SHOW = 17;
  static constexpr int TURN_LOSE_UI_SHOW = 18;
  static constexpr int TURN_LOSE_INPUT = 19;
  static constexpr int TURN_CHECK_ESCAPE = 20;
  static constexpr int TURN_ESCAPE_SUCCESS = 21;
  static constexpr int TURN_ESCAPE_FAILURE = 22;
  // The item and skill menus each use two neighbouring states, one to set the list up and one to
  // choose from it, with a separate handler for each.
  static constexpr int TURN_ITEM_SET = 23;
  static constexpr int TURN_ITEM_SELECT = 24;
  static constexpr int TURN_SKILL_SET = 27;
  static constexpr int TURN_SKILL_SELECT = 28;
  static constexpr int TURN_PREV_EVENT = 31;
  static constexpr int TURN_UI_IN = 32;
  // The states 35 to 37 are run for the side held in I_PLAYER_KIND, which must be set before any
  // of them is entered.
  static constexpr int TURN_TALK_OF = 35;
  static constexpr int TURN_ON_EFFECT = 36;
  static constexpr int TURN_TALK_DF = 37;

  // Action codes, besides TURN_INPUT_COMMAND, TURN_EN_ACTION and TURN_ESCAPE_FAILURE. Never entered.
  static constexpr int TURN_CALC_NOT_ACTION = 3;
  // The action codes 3, 4, 8, 25, 29 and 39 sit in gaps between the turn states. A new turn state
  // must avoid them, since three turn states serve as action codes as well.
  static constexpr int TURN_CALC_REGEN = 4;
  static constexpr int TURN_CALC_BAD_STATE = 8;
  static constexpr int TURN_CALC_ITEM = 25;
  static constexpr int TURN_CALC_SKILL = 29;
  static constexpr int TURN_NOT_SKILL = 39;

  // Chance of an escape, in percent.
  static constexpr int ESCAPE_SUCCESS_RATE = 80;

  // Rows of the effect table, and the target mode of the state effects.
  static constexpr int EFF_SK_READY = 8;
  // These values are row numbers, so they must change together with the table they point into.
  static constexpr int EFF_SK_READY_NOW = 130;
  static constexpr int EFF_LOSE_0 = 79;
  static constexpr int EFF_LOSE_1 = 80;
  static constexpr int EFF_BA_PO = 86;
  static constexpr int EFF_BA_BU = 87;
  static constexpr int EFF_BA_VE = 88;
  // The rows 89 to 92 follow the order SLI, PA, SLE, FR, the same as the notices from 5 and from
  // 33.
  static constexpr int EFF_NOT_AC_SLI = 89;
  static constexpr int EFF_NOT_AC_PA = 90;
  static constexpr int EFF_NOT_AC_SLE = 91;
  static constexpr int EFF_NOT_AC_FR = 92;
  static constexpr int EFF_BA_CU = 93;
  static constexpr int EFF_REGEN = 94;
  // From here on the value is a target mode and not a row, which is why three constants can share
  // the 5.
  static constexpr int EFF_BA_ST_TA = 5;
  static constexpr int EFF_NOT_AC_TA = 5;
  static constexpr int EFF_REGEN_TA = 5;

  // Digit sets of the pop-up numbers.
  static constexpr int NORMAL_NUM = 0;
  // The sets come in the same order as the sprite fields of BattleScene, from NormalNumSprite to
  // MissNumSprite.
  static constexpr int HEAL_NUM = 1;
  static constexpr int CRITICAL_NUM = 2;
  static constexpr int ELEMENT_NUM = 3;
  static constexpr int MISS_NUM = 4;

  // Banter of an attacker: attack, critical, guard, escape.
  static constexpr int TALK_AT_AT = 0;
  static constexpr int TALK_AT_CR = 1;
  static constexpr int TALK_AT_GU = 2;
  static constexpr int TALK_AT_ES = 3;
  // Four columns cover indexes 0 to 3. The E length of 3 stops before TALK_AT_ES, so that column
  // must not be read from the shorter set.
  static constexpr int TALK_AT_P_LENGTH = 4;
  static constexpr int TALK_AT_E_LENGTH = 3;

  // Banter of a defender: hit, hit while guarding, critical, element, healed, guard, escape.
  static constexpr int TALK_DF_AT = 0;
  static constexpr int TALK_DF_GU = 1;
  static constexpr int TALK_DF_CR = 2;
  static constexpr int TALK_DF_EL = 3;
  static constexpr int TALK_DF_RE = 4;
  // Not to be confused with TALK_DF_GU, which is for a hit taken while guarding.
  static constexpr int TALK_DF_DF = 5;
  static constexpr int TALK_DF_ES = 6;
  // Here the P length is the shorter one: 6 covers columns 0 to 5 and leaves out TALK_DF_ES, while
  // 7 covers all of them.
  static constexpr int TALK_DF_P_LENGTH = 6;
  static constexpr int TALK_DF_E_LENGTH = 7;

  // Notices: steals, then states, buffs and debuffs that landed, collapses, lost turns, a failed escape.
  static constexpr int ON_EFF_KIND_STEAL_S = 0;
  static constexpr int ON_EFF_KIND_STEAL_F = 1;
  static constexpr int ON_EFF_KIND_PO = 2;
  static constexpr int ON_EFF_KIND_BU = 3;
  static constexpr int ON_EFF_KIND_VE = 4;
  static constexpr int ON_EFF_KIND_SLI = 5;
  static constexpr int ON_EFF_KIND_PA = 6;
  static constexpr int ON_EFF_KIND_SLE = 7;
  static constexpr int ON_EFF_KIND_FR = 8;
  static constexpr int ON_EFF_KIND_SI = 9;
  static constexpr int ON_EFF_KIND_WE = 10;
  static constexpr int ON_EFF_KIND_CU = 11;
  static constexpr int ON_EFF_KIND_RE = 12;
  static constexpr int ON_EFF_KIND_VI = 13;
  static constexpr int ON_EFF_KIND_RA = 14;
  static constexpr int ON_EFF_KIND_CO = 15;
  static constexpr int ON_EFF_KIND_ST_BA = 16;
  static constexpr int ON_EFF_KIND_BA = 17;
  static constexpr int ON_EFF_KIND_TW = 18;
  static constexpr int ON_EFF_KIND_EL_RS = 19;
  static constexpr int ON_EFF_KIND_EL_UN = 20;
  // The BF and DBF notices list AT, DF, CR, CO and AV in the same order, five apart:
  // ON_EFF_KIND_BF_CR is 23 and ON_EFF_KIND_DBF_CR is 28. Keep both runs in step.
  static constexpr int ON_EFF_KIND_BF_AT = 21;
  static constexpr int ON_EFF_KIND_BF_DF = 22;
  static constexpr int ON_EFF_KIND_BF_CR = 23;
  static constexpr int ON_EFF_KIND_BF_CO = 24;
  static constexpr int ON_EFF_KIND_BF_AV = 25;
  static constexpr int ON_EFF_KIND_DBF_AT = 26;
  static constexpr int ON_EFF_KIND_DBF_DF = 27;
  static constexpr int ON_EFF_KIND_DBF_CR = 28;
  static constexpr int ON_EFF_KIND_DBF_CO = 29;
  static constexpr int ON_EFF_KIND_DBF_AV = 30;
  static constexpr int ON_EFF_KIND_DEAD_VE = 31;
  static constexpr int ON_EFF_KIND_DEAD_CU = 32;
  // The lost turns repeat the order of the states 5 to 8 at a distance of 28, so ON_EFF_KIND_SLE
  // at 7 matches ON_EFF_KIND_RUN_SLE at 35.
  static constexpr int ON_EFF_KIND_RUN_SLI = 33;
  static constexpr int ON_EFF_KIND_RUN_PA = 34;
  static constexpr int ON_EFF_KIND_RUN_SLE = 35;
  static constexpr int ON_EFF_KIND_RUN_FR = 36;
  // The highest notice; a table indexed by these values needs 38 entries.
  static constexpr int ON_EFF_KIND_ESCAPE_F = 37;
};

}  // namespace vellmoor
