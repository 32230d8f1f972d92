#pragma once

namespace vellmoor {

/// The vocabulary and the tuning of the battle rules. Code names these through GDH, which derives from it.
struct BattleConstants {
  // The two sides.
  static constexpr int BT_ST_PLAYER = 0;
  static constexpr int BT_ST_ENEMY = 1;
  static constexpr int BT_SIDE_COUNT = 2;

  // Abilities: hit points, attack, defence, critical, combo, evasion, element, grade, resistances.
  static constexpr int AB_HP = 0;
  static constexpr int AB_HP_MAX = 1;
  static constexpr int AB_AT = 2;
  static constexpr int AB_DF = 3;
  static constexpr int AB_CR = 4;
  static constexpr int AB_CO = 5;
  static constexpr int AB_AV = 6;
  static constexpr int AB_EL = 7;
  static constexpr int AB_GR = 8;
  static constexpr int AB_RS_PO = 9;
  static constexpr int AB_RS_BU = 10;
  static constexpr int AB_RS_VE = 11;
  static constexpr int AB_RS_SLI = 12;
  static constexpr int AB_RS_PA = 13;
  static constexpr int AB_RS_SLE = 14;
  static constexpr int AB_RS_FR = 15;
  static constexpr int AB_RS_SI = 16;
  static constexpr int AB_RS_WE = 17;
  static constexpr int AB_RS_CU = 18;
  static constexpr int AB_NONE = 19;
  static constexpr int AB_ALL = 20;
  static constexpr int AB_MAX_LENGTH = 19;
  static constexpr int AB_RS_MAX_LENGTH = 10;

  // Bad states: poison, burn, venom, tumble, paralysis, sleep, freezing, silence, weakness, curse.
  static constexpr int ST_PO = 0;
  static constexpr int ST_BU = 1;
  static constexpr int ST_VE = 2;
  static constexpr int ST_SLI = 3;
  static constexpr int ST_PA = 4;
  static constexpr int ST_SLE = 5;
  static constexpr int ST_FR = 6;
  static constexpr int ST_SI = 7;
  static constexpr int ST_WE = 8;
  static constexpr int ST_CU = 9;

  // Support states: regeneration, mirage, rage, concentration, status barrier, barrier, empower,
  // element resistance, element nullify.
  static constexpr int ST_RE = 10;
  static constexpr int ST_VI = 11;
  static constexpr int ST_RA = 12;
  static constexpr int ST_CO = 13;
  static constexpr int ST_BA_AB = 14;
  static constexpr int ST_BA = 15;
  static constexpr int ST_TW = 16;
  static constexpr int ST_EL_RS = 17;
  static constexpr int ST_EL_UN = 18;

  // In a skill row: no state, every bad state, every support state.
  static constexpr int ST_NONE = 19;
  static constexpr int ST_ALL_AB = 20;
  static constexpr int ST_ALL_SU = 21;
  static constexpr int ST_MAX_LENGTH = 19;

  // Turns a state lasts when it lands (venom and curse count up from theirs).
  static constexpr int ST_PO_TURN = 3;
  static constexpr int ST_BU_TURN = 3;
  static constexpr int ST_VE_TURN = 1;
  static constexpr int ST_SLI_TURN = 1;
  static constexpr int ST_PA_TURN = 2;
  static constexpr int ST_SLE_TURN = 2;
  static constexpr int ST_FR_TURN = 1;
  static constexpr int ST_SI_TURN = 3;
  static constexpr int ST_WE_TURN = 3;
  static constexpr int ST_CU_TURN = 1;
  static constexpr int ST_RE_TURN = 4;
  static constexpr int ST_VI_TURN = 1;
  static constexpr int ST_RA_TURN = 1;
  static constexpr int ST_CO_TURN = 1;
  static constexpr int ST_BA_AB_TURN = 3;
  static constexpr int ST_BA_TURN = 1;
  static constexpr int ST_TW_TURN = 1;

  // What the states do.
  static constexpr float ST_PO_DAMAGE_RATE = 0.05f;
  static constexpr float ST_BU_DAMAGE_RATE = 0.05f;
  static constexpr float ST_VE_DAMAGE_RATE_0 = 0.3f;
  static constexpr float ST_VE_DAMAGE_RATE_1 = 1.0f;
  static constexpr int ST_VE_NEXT_COUNT = 3;
  static constexpr float ST_CU_DAMAGE_RATE = 1.0f;
  static constexpr int ST_CU_NEXT_COUNT = 3;
  static constexpr float ST_RE_VAL = 0.05f;
  static constexpr float ST_WE_AT_RATE = 0.5f;
  static constexpr float ST_WE_DF_RATE = 0.5f;
  static constexpr float ST_TW_DAMAGE_RATE = 2.0f;
  static constexpr float ST_BA_DAMAGE_RATE = 0.5f;
  static constexpr int ST_VI_AV_VAL = 100;
  static constexpr int ST_RA_CO_VAL = 100;
  static constexpr int ST_CO_CR_VAL = 100;
  static constexpr float ST_EL_RS_RATE = 0.5f;
  static constexpr float ST_EL_UN_RATE = 0.0f;

  // Chance of a bad state: rate * ST_RATE_0 - resistance * ST_RS_RATE + ST_RATE_1.
  static constexpr float ST_RS_RATE = 0.8f;
  static constexpr float ST_RATE_0 = 0.5f;
  static constexpr int ST_RATE_1 = 30;
  static constexpr int ST_RS_IMMUNE = 99999;

  // A pending change that removes the state.
  static constexpr int ST_RE_FLAG = -99999;

  // Buffs and debuffs.
  static constexpr int BF_AT = 0;
  static constexpr int BF_DF = 1;
  static constexpr int BF_CR = 2;
  static constexpr int BF_CO = 3;
  static constexpr int BF_AV = 4;
  static constexpr int DBF_AT = 5;
  static constexpr int DBF_DF = 6;
  static constexpr int DBF_CR = 7;
  static constexpr int DBF_CO = 8;
  static constexpr int DBF_AV = 9;
  static constexpr int BF_NONE = 10;
  static constexpr int BF_ALL = 11;
  static constexpr int DBF_ALL = 12;
  static constexpr int BF_MAX_LENGTH = 5;
  static constexpr int BF_TURN = 3;
  static constexpr int DBF_TURN = -3;
  static constexpr float BF_AT_RATE = 0.2f;
  static constexpr float DBF_AT_RATE = -0.2f;
  static constexpr float BF_DF_RATE = 0.2f;
  static constexpr float DBF_DF_RATE = -0.2f;
  static constexpr int BF_CR_ADD = 30;
  static constexpr int DBF_CR_ADD = -30;
  static constexpr int BF_CO_ADD = 30;
  static constexpr int DBF_CO_ADD = -30;
  static constexpr int BF_AV_ADD = 30;
  static constexpr int DBF_AV_ADD = -30;

  // Status-icon kinds are the states, followed by the buffs.
  static constexpr int ICON_KIND_BF = 19;

  // Elements and enemy kinds.
  static constexpr int EL_BEAST = 0;
  static constexpr int EL_PLANT = 1;
  static constexpr int EL_ZOMBI = 2;
  static constexpr int EL_MUSHI = 3;
  static constexpr int EL_GOST = 4;
  static constexpr int EL_HUMAN = 5;
  static constexpr int EL_SUISEI = 6;
  static constexpr int EL_ZERI = 7;
  static constexpr int EL_BIRD = 8;
  static constexpr int EL_HEBI = 9;
  static constexpr int EL_DORAGON = 10;
  static constexpr int EL_FIRE = 11;
  static constexpr int EL_WATER = 12;
  static constexpr int EL_ICE = 13;
  static constexpr int EL_TUNDER = 14;
  static constexpr int EL_EARTH = 15;
  static constexpr int EL_WIND = 16;
  static constexpr int EL_LIGHT = 17;
  static constexpr int EL_DARK = 18;
  static constexpr int EL_HEAL = 19;
  static constexpr int EL_PHYSICS = 20;
  static constexpr int EL_NONE = 21;
  static constexpr int EL_ALL = 22;

  // Damage.
  static constexpr float DAMAGE_RATE_MIN = 0.9f;
  static constexpr float DAMAGE_RATE_MAX = 1.1f;
  static constexpr int AT_POWER = 100;
  static constexpr float AT_CR_RATE = 1.5f;
  static constexpr float AT_COUNT_RATE_0 = 1.0f;
  static constexpr float AT_COUNT_RATE_1 = 0.5f;
  static constexpr float AT_COUNT_RATE_2 = 0.2f;

  // Critical hits, combos, evasion and guarding.
  static constexpr int CR_VAL_MIN = 0;
  static constexpr int CR_VAL_MAX = 100;
  static constexpr int CR_VAL_SURE = 10000;
  static constexpr float CR_BONUS_RATE_0 = 1.8f;
  static constexpr float CR_BONUS_RATE_1 = 100.0f;
  static constexpr int CO_PLEYER_DEF = 10;
  static constexpr int CO_VAL_MIN = 0;
  static constexpr int CO_VAL_MAX = 100;
  static constexpr int CO_BONUS_HIGH_LINE = 4;
  static constexpr int CO_BONUS_LOW_LINE = -4;
  static constexpr int CO_BONUS_HIGH_VAL = 30;
  static constexpr int CO_BONUS_LOW_VAL = 0;
  static constexpr int CO_BONUS_OTHER_VAL = 10;
  static constexpr float CO_COUNT_RATE_0 = 1.0f;
  static constexpr float CO_COUNT_RATE_1 = 0.5f;
  static constexpr int CO_COUNT_MAX = 2;
  static constexpr int AV_VAL_MIN = 0;
  static constexpr int AV_VAL_MAX = 100;
  static constexpr int SU_GU_TURN = 1;
  static constexpr float SU_GU_DF_RATE = 2.0f;
  static constexpr float SU_GU_DA_RATE = 0.5f;

  // Target of a skill effect: the user's side or the other.
  static constexpr int TA_SE = 0;
  static constexpr int TA_EN = 1;
  static constexpr int TA_NONE = 2;
  static constexpr int TA_ALL = 3;

  // How a skill effect finds its amount: struck by the party, struck by the enemy, recovery (by
  // percentage, fixed, by percentage), damage (fixed, by percentage), none.
  static constexpr int SK_EF_CA_AT = 0;
  static constexpr int SK_EF_CA_DF = 1;
  static constexpr int SK_EF_CA_RE = 2;
  static constexpr int SK_EF_CA_RE_VA = 3;
  static constexpr int SK_EF_CA_RE_RA = 4;
  static constexpr int SK_EF_CA_DA_VA = 5;
  static constexpr int SK_EF_CA_DA_RA = 6;
  static constexpr int SK_EF_CA_NO = 7;

  // Specials and limits of a skill.
  static constexpr int SK_SP_NONE = 0;
  static constexpr int SK_SP_STEAL = 1;
  static constexpr int SK_SP_SKIP = 2;
  static constexpr int SK_LIMIT_NONE = 0;
  static constexpr int SK_LIMIT_COUNT = 1;
  static constexpr int SK_LIMIT_CT = 2;
  static constexpr int SK_LIMIT_TURN = 3;

  // Columns of a battle skill slot: id, uses, usable now, cool-down, turns left, count at last use.
  static constexpr int BT_SK_ID = 0;
  static constexpr int BT_SK_CO = 1;
  static constexpr int BT_SK_USE = 2;
  static constexpr int BT_SK_CT = 3;
  static constexpr int BT_SK_USE_TURN = 4;
  static constexpr int BT_SK_RESET_COUNT = 5;
  static constexpr int BT_SK_MAX_LENGTH = 6;
  static constexpr int BT_SK_EN_COUNT = 5;

  // Battle counters. The NOW and USE ones describe the current action; only the party has items.
  static constexpr int BT_COUNT_AT = 0;
  static constexpr int BT_COUNT_DF = 1;
  static constexpr int BT_COUNT_CR = 2;
  static constexpr int BT_COUNT_CO = 3;
  static constexpr int BT_COUNT_AV = 4;
  static constexpr int BT_COUNT_SK = 5;
  static constexpr int BT_COUNT_TURN = 6;
  static constexpr int BT_COUNT_NOW_AV = 7;
  static constexpr int BT_COUNT_NOW_CR = 8;
  static constexpr int BT_COUNT_NOW_CO = 9;
  static constexpr int BT_COUNT_NOW_AC = 10;
  static constexpr int BT_COUNT_USE_SK = 11;
  static constexpr int BT_COUNT_IT = 12;
  static constexpr int BT_COUNT_USE_IT = 13;
  static constexpr int BT_COUNT_MAX_LENGTH = 14;
  static constexpr int BT_EN_COUNT_MAX_LENGTH = 12;

  // Slots of the enemy's action pattern.
  static constexpr int EN_AC_NONE = 0;
  static constexpr int EN_AC_AT = 1;
  static constexpr int EN_AC_GU = 2;
  static constexpr int EN_AC_SK = 3;
  static constexpr int EN_AC_AT_SK = 4;
  static constexpr int EN_AC_AT_GU = 5;
  static constexpr int EN_AC_GU_SK = 6;

  // Motion of an enemy picture.
  static constexpr int EN_MOVE_DEFAULT = 0;
  static constexpr int EN_MOVE_FLY = 1;

  // Where an effect plays: on a random enemy, on each enemy, or once for all.
  static constexpr int EFF_TA_RND_FOOT = 0;
  static constexpr int EFF_TA_RND_CENTER = 1;
  static constexpr int EFF_TA_SIN_FOOT = 2;
  static constexpr int EFF_TA_SIN_CENTER = 3;
  static constexpr int EFF_TA_ALL_FOOT = 4;
  static constexpr int EFF_TA_ALL_CENTER = 5;

  // Timings of a scripted battle event.
  static constexpr int BT_EV_TIMING_PLAYER_AC_PREV = 0;
  static constexpr int BT_EV_TIMING_PLAYER_AC_NEXT = 1;
  static constexpr int BT_EV_TIMING_ENEMY_AC_PREV = 2;
  static constexpr int BT_EV_TIMING_PLAYER_ALL = 3;
  static constexpr int BT_EV_TIMING_AC_PREV = 4;
  static constexpr int BT_EV_TIMING_PLAYER_AC_NEXT_ENEMY_AC_PREV = 5;
  static constexpr int BT_EV_TIMING_ALL = 6;

  // Conditions: how the number to compare with is formed, and the comparison.
  static constexpr int B_TYPE_NONE = 0;
  static constexpr int B_TYPE_VAL = 1;
  static constexpr int B_TYPE_RATE = 2;
  static constexpr int B_TYPE_OTHER = 3;
  static constexpr int C_EQUAL = 0;
  static constexpr int C_NOT_EQUAL = 1;
  static constexpr int C_BIG_EQUAL = 2;
  static constexpr int C_SMALL_EQUAL = 3;
  static constexpr int C_BIG = 4;
  static constexpr int C_SMALL = 5;
  static constexpr int C_NONE = 6;

  // Conditions: named values to compare with.
  static constexpr int B_TRUE = 1;
  static constexpr int B_AC_AT = 3;
  static constexpr int B_AC_GU = 4;
  static constexpr int B_AC_SK = 5;
  static constexpr int B_AC_IT = 6;
  static constexpr int B_AC_ES = 7;
  static constexpr int B_ST_PO = 8;
  static constexpr int B_ST_BU = 9;
  static constexpr int B_ST_VE = 10;
  static constexpr int B_ST_SLI = 11;
  static constexpr int B_ST_PA = 12;
  static constexpr int B_ST_SLE = 13;
  static constexpr int B_ST_FR = 14;
  static constexpr int B_ST_SI = 15;
  static constexpr int B_ST_WE = 16;
  static constexpr int B_ST_CU = 17;
  static constexpr int B_ST_RE = 18;
  static constexpr int B_ST_VI = 19;
  static constexpr int B_ST_RA = 20;
  static constexpr int B_ST_CO = 21;
  static constexpr int B_ST_BA_AB = 22;
  static constexpr int B_ST_BA = 23;
  static constexpr int B_ST_TW = 24;
  static constexpr int B_ST_BA_ANY = 25;
  static constexpr int B_ST_SU_ANY = 26;
  static constexpr int B_EL_BEAST = 27;
  static constexpr int B_EL_PLANT = 28;
  static constexpr int B_EL_ZOMBI = 29;
  static constexpr int B_EL_MUSHI = 30;
  static constexpr int B_EL_GOST = 31;
  static constexpr int B_EL_HUMAN = 32;
  static constexpr int B_EL_SUISEI = 33;
  static constexpr int B_EL_ZERI = 34;
  static constexpr int B_EL_BIRD = 35;
  static constexpr int B_EL_HEBI = 36;
  static constexpr int B_EL_DORAGON = 37;
  static constexpr int B_EL_FIRE = 38;
  static constexpr int B_EL_WATER = 39;
  static constexpr int B_EL_ICE = 40;
  static constexpr int B_EL_TUNDER = 41;
  static constexpr int B_EL_EARTH = 42;
  static constexpr int B_EL_WIND = 43;
  static constexpr int B_EL_LIGHT = 44;
  static constexpr int B_EL_DARK = 45;
  static constexpr int B_EL_HEAL = 46;
  static constexpr int B_EL_PHYSICS = 47;
  static constexpr int B_EL_ANY = 48;
  static constexpr int B_BF_AT = 49;
  static constexpr int B_BF_DF = 50;
  static constexpr int B_BF_CR = 51;
  static constexpr int B_BF_CO = 52;
  static constexpr int B_BF_AV = 53;
  static constexpr int B_BF_ANY = 54;
  static constexpr int B_DBF_AT = 55;
  static constexpr int B_DBF_DF = 56;
  static constexpr int B_DBF_CR = 57;
  static constexpr int B_DBF_CO = 58;
  static constexpr int B_DBF_AV = 59;
  static constexpr int B_DBF_ANY = 60;
  static constexpr int B_PAD_C = 61;
  static constexpr int B_PAD_U = 62;
  static constexpr int B_PAD_D = 63;
  static constexpr int B_PAD_R = 64;
  static constexpr int B_PAD_L = 65;
};

}  // namespace vellmoor
