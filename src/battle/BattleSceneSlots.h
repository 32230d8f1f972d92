// Names of the battle scene's work-array slots and turn waits.
#pragma once

namespace vellmoor {

/// BattleScene derives from it.
struct BattleSceneSlots {
  static constexpr int EX_INT_LEN = 51;
  static constexpr int EX_FLOAT_LEN = 11;
  static constexpr int EX_STR_LEN = 2;
  static constexpr int EX_IS_LEN = 37;

  // Integers (exData).
  static constexpr int I_TURN_STATE = 0;
  static constexpr int I_DAMAGE_0 = 1;  ///< Damage of each hit of an attack; -1 when evaded.
  static constexpr int I_DAMAGE_1 = 2;
  static constexpr int I_DAMAGE_2 = 3;
  static constexpr int I_ATTACK_COUNT = 4;        ///< Index of the action's last hit.
  static constexpr int I_INPUT_COMMAND_KIND = 5;  ///< The party's command, as a button id.
  static constexpr int I_TOTAL_DAMAGE = 6;        ///< Amount of the running hit-point change.
  static constexpr int I_PREV_HP = 7;             ///< Hit points before the running change.
  static constexpr int I_PREV_HP_EN = 8;          ///< The same for the other side of a skill.
  static constexpr int I_PLAYER_KIND = 10;        ///< The acting side.
  static constexpr int I_EN_ACTION_KIND = 13;     ///< The enemy's command, as a button id.
  static constexpr int I_USE_ITEM_ID = 15;
  static constexpr int I_SK_SELF_DA = 16;  ///< A skill's net damage and recovery on each side; -1 none.
  static constexpr int I_SK_SELF_RE = 17;
  static constexpr int I_SK_ENEMY_DA = 18;
  static constexpr int I_SK_ENEMY_RE = 19;
  static constexpr int I_USE_SKILL_ID = 20;
  static constexpr int I_USE_SKILL_CHARA = 21;  ///< The character whose skill list is open.
  static constexpr int I_EV_BT_SK_TYPE = 22;    ///< Side, user and skill ordered by a battle event.
  static constexpr int I_EV_BT_SK_CHAR_ID = 23;
  static constexpr int I_EV_BT_SK_ID = 24;
  static constexpr int I_PREV_EV_TURN = 25;        ///< Timing at which the running order was given.
  static constexpr int I_TALK_SKILL_ID = 26;       ///< The skill last resolved.
  static constexpr int I_PLAY_EFF_VIEW_LIST = 27;  ///< Handle of the action's last effect.
  static constexpr int I_TALK_PREV_ACTION = 30;    ///< Action code of the current action.
  static constexpr int I_TALK_CHAR_ID = 31;        ///< The speaker.
  static constexpr int I_BT_NUM_VIEW_ID = 32;      ///< The action's last pop-up number.
  static constexpr int I_EN_AC_COUNT = 34;         ///< Cursor in the enemy's action pattern.
  static constexpr int I_SKILL_SEL_NUM_CHAR = 36;  ///< The party slot whose skill button was pressed.
  static constexpr int I_SKILL_READY_EFF_0 = 37;   ///< Handle of each party slot's skill-ready effect.
  static constexpr int I_SKILL_READY_EFF_1 = 38;
  static constexpr int I_SKILL_READY_EFF_2 = 39;
  static constexpr int I_SKILL_READY_EFF_3 = 40;
  static constexpr int I_ITEM_LIST_ID = 41;
  static constexpr int I_SKILL_LIST_ID = 42;
  static constexpr int I_STEAL_ID = 43;
  static constexpr int I_STEAL_COUNT = 44;
  static constexpr int I_CHANGE_SCENE_KIND = 45;
  static constexpr int I_LOSE_EFF_0 = 46;
  static constexpr int I_LOSE_EFF_1 = 47;
  static constexpr int I_FLASH_IMAGE_KIND = 48;  ///< The side that flashes.
  static constexpr int I_LOSE_CHECK_KIND = 49;   ///< The defeat choice being confirmed.
  static constexpr int I_SKILL_MISS_SIDE = 50;   ///< The side that evaded.
  // Reserved: no turn uses these.
  static constexpr int I_AB_ST_COUNT = 9, I_DAMAGE_KIND = 11, I_EFFECT_COUNT = 12, I_PREV_EF_ACTION = 14;
  static constexpr int I_CMD_TAP_WAIT_EFF_VIEW_ID = 28, I_CMD_TAP_END_EFF_VIEW_ID = 29;
  static constexpr int I_EN_AC_PATTRN = 33, I_WIN_GET_EXP = 35;

  // Floats (exDataf).
  static constexpr int F_RUN_INIT_WAIT_TIME = 0;  ///< What is left of the turn wait.
  static constexpr int F_DAMAGE_TIME = 2;         ///< Progress of the running hit-point change.
  static constexpr int F_DAMAGE_TIME_EN = 3;      ///< The same for the other side of a skill.
  static constexpr int F_PREV_HP_IMAGE_W = 4;
  static constexpr int F_AUTO_SKIP_TIME = 7;
  static constexpr int F_TALK_SKIP_TIME = 8;
  static constexpr int F_LOSE_EFF_WAIT_TIME = 9;
  static constexpr int F_FLASH_IMAGE_TIME = 10;

  // Strings (exStr): the names and the counts of the items won.
  static constexpr int STR_GET_ITEM_0 = 0;
  static constexpr int STR_GET_ITEM_1 = 1;

  // Flags (isEx).
  static constexpr int IS_RUN_INIT = 0;  ///< The turn wait has elapsed.
  static constexpr int IS_INIT_ENEMY_APPEAR = 1;
  static constexpr int IS_COMBO = 2;  ///< Another hit follows.
  static constexpr int IS_SK_HIT = 4;
  static constexpr int IS_TALK_MISS = 5;  ///< The action missed completely.
  static constexpr int IS_AUTO_BATTLE = 6;
  static constexpr int IS_EV_BT_SK = 7;               ///< A battle event ordered a skill.
  static constexpr int IS_PREV_EV = 8;                ///< The current action is a battle event's order.
  static constexpr int IS_DAMAGE_NUM_VIEW = 15;       ///< The action's numbers have been released.
  static constexpr int IS_TURN_END_CMD_MOVE = 16;     ///< The command panel has to slide.
  static constexpr int IS_EV_BT_AT_TALK = 17;         ///< A battle event ordered attacker lines.
  static constexpr int IS_EV_BT_DF_TALK = 18;         ///< A battle event ordered defender lines.
  static constexpr int IS_CHANGE_PLAYER_PARENT = 19;  ///< The member places have moved to the front panel.
  static constexpr int IS_TURN_SKIP = 20;             ///< The next side to act loses its action.
  static constexpr int IS_STEAL = 21;
  static constexpr int IS_CHANGE_FIELD = 22;
  static constexpr int IS_CHANGE_TITLE = 23;
  static constexpr int IS_LOADING = 24;  ///< The scene change has been queued.
  static constexpr int IS_FLASH_IMAGE_PROC = 25;
  static constexpr int IS_LOSE_CHECK = 26;  ///< The defeat confirmation is open.
  static constexpr int IS_RELOAD_SCENE = 27;
  static constexpr int IS_HERO_ON = 28;           ///< A sure critical has been bought.
  static constexpr int IS_ON_EFF_WIN_PREV = 29;   ///< A notice waits for its window to open.
  static constexpr int IS_ON_EFF_WIN_AFTER = 30;  ///< A notice's window is open.
  static constexpr int IS_CAN_INPUT_AUTO = 31;
  static constexpr int IS_BAD_STATE_DEAD = 33;
  static constexpr int IS_SKILL_MISS = 34;  ///< Something in the current action was evaded.
  static constexpr int IS_WIN = 35;
  static constexpr int IS_LOSE = 36;
  static constexpr int IS_CMD_CHANGE_AC = 13, IS_CMD_CHANGE_CN = 14;  ///< Reserved.

  // Entries of nextActionWait, each named for the turn that it comes before.
  static constexpr int NE_AC_WAIT_EN_AP_CO = 0;
  static constexpr int NE_AC_WAIT_IN_CMD = 1;
  static constexpr int NE_AC_WAIT_CMD_AFT = 2;
  static constexpr int NE_AC_WAIT_DA = 3;
  static constexpr int NE_AC_WAIT_EN_START = 4;
  static constexpr int NE_AC_WAIT_EN_AC = 5;
  static constexpr int NE_AC_WAIT_START = 6;
  static constexpr int NE_AC_WAIT_REGEN = 7;
  static constexpr int NE_AC_WAIT_NOT_AC = 8;
  static constexpr int NE_AC_WAIT_AB_ST = 9;
  static constexpr int NE_AC_WAIT_WIN_EN_HIDE = 10;
  static constexpr int NE_AC_WAIT_WIN_RS_UI = 11;
  static constexpr int NE_AC_WAIT_LOSE_SHOW = 12;
  static constexpr int NE_AC_WAIT_LOSE_IN = 13;
  static constexpr int NE_AC_WAIT_CE_ESC = 14;
  static constexpr int NE_AC_WAIT_ESC_SUC = 15;
  static constexpr int NE_AC_WAIT_ESC_FAI = 16;
  static constexpr int NE_AC_WAIT_IT_SET = 17;
  static constexpr int NE_AC_WAIT_IT_CALC = 18;
  static constexpr int NE_AC_WAIT_SK_SET = 19;
  static constexpr int NE_AC_WAIT_SK_CALC = 20;
  static constexpr int NE_AC_WAIT_UI_IN = 21;
  static constexpr int NE_AC_WAIT_CMD_TAP_WAIT = 22;
  static constexpr int NE_AC_WAIT_BACK_CMD_TAP = 23;
  static constexpr int NE_AC_WAIT_CMD_TAP_END = 24;
  static constexpr int NE_AC_WAIT_TALK_OF = 25;
  static constexpr int NE_AC_WAIT_ON_EFF = 26;
  static constexpr int NE_AC_WAIT_TALK_DF = 27;
  static constexpr int NE_AC_WAIT_EN_AT_CO = 28;
  static constexpr int NE_AC_WAIT_LENGTH = 29;
};

}  // namespace vellmoor
