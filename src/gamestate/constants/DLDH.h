// Column numbers of the master-data tables.
#pragma once

namespace vellmoor {

// Numbers the columns of the master-data tables, so that code picks a value out of a row by name
// and not by a bare index. A table keeps its numbers, texts and flags in separate arrays, and the
// numbering starts again at 0 for each: SK_ID, SK_STR_NAME and SK_IS_AV are all 0. A constant
// therefore fits only the array its block is meant for, and as all are plain ints the compiler
// accepts a mix-up. A column added in the middle shifts each later number of its block and the
// MAX_COUNT at its end.
struct DLDH {
  // Skills: skillData, skillStr, isSkill
  static constexpr int SK_ID = 0;
  // The effect columns are consecutive, so effect i is at SK_EF_0 + i: i = 4 gives 5, which is
  // SK_EF_4. These index skillData, while SK_EF_ID to SK_EF_MAX_COUNT belong to skillEfData;
  // SK_EF_0 and SK_EF_TA are both 1 but mean different tables.
  static constexpr int SK_EF_0 = 1;
  static constexpr int SK_EF_1 = 2;
  static constexpr int SK_EF_2 = 3;
  static constexpr int SK_EF_3 = 4;
  static constexpr int SK_EF_4 = 5;
  static constexpr int SK_EFF = 6;
  static constexpr int SK_EFF_TA = 7;
  static constexpr int SK_FLG = 8;
  static constexpr int SK_IMG_KIND = 9;
  static constexpr int SK_IMG_NUM = 10;
  // One past the last column, so it is good as an array size but not as an index. SK_IMG_NUM is 10
  // and this is 11; the other MAX_COUNT constants keep the same rule.
  static constexpr int SK_MAX_COUNT = 11;
  // Not a column but the number of effect columns, the bound for a loop that starts at SK_EF_0.
  static constexpr int SK_EF_COUNT = 5;
  static constexpr int SK_STR_NAME = 0;
  static constexpr int SK_STR_TEXT = 1;
  static constexpr int SK_STR_LOG = 2;
  static constexpr int SK_STR_TALK = 3;
  static constexpr int SK_STR_MAX_COUNT = 4;
  static constexpr int SK_IS_AV = 0;
  static constexpr int SK_IS_AT_TALK = 1;
  static constexpr int SK_IS_DF_TALK = 2;
  static constexpr int SK_IS_MAX_COUNT = 3;

  // Skill effects: skillEfData
  static constexpr int SK_EF_ID = 0;
  static constexpr int SK_EF_TA = 1;
  static constexpr int SK_EF_CA = 2;
  static constexpr int SK_EF_CA_ST = 3;
  static constexpr int SK_EF_DA = 4;
  static constexpr int SK_EF_EL = 5;
  static constexpr int SK_EF_EL_DA = 6;
  static constexpr int SK_EF_CR = 7;
  static constexpr int SK_EF_ST = 8;
  static constexpr int SK_EF_ST_RA = 9;
  static constexpr int SK_EF_RS = 10;
  static constexpr int SK_EF_RS_VA = 11;
  static constexpr int SK_EF_BF = 12;
  static constexpr int SK_EF_RE = 13;
  static constexpr int SK_EF_SP = 14;
  static constexpr int SK_EF_SE_DA = 15;
  static constexpr int SK_EF_MAX_COUNT = 16;

  // Skill conditions: skillFlagData, skillFlagStr, isSkillFlag
  static constexpr int SK_FLG_ID = 0;
  // From here to SK_FLG_MAX_COUNT the numbers index a condition row, whereas SK_FLG alone is
  // column 8 of skillData.
  static constexpr int SK_FLG_A_TA = 1;
  static constexpr int SK_FLG_A_TYPE = 2;
  static constexpr int SK_FLG_A_NUM = 3;
  static constexpr int SK_FLG_B_TYPE = 4;
  static constexpr int SK_FLG_B_VA = 5;
  static constexpr int SK_FLG_C_TYPE = 6;
  static constexpr int SK_FLG_LIMIT = 7;
  static constexpr int SK_FLG_LIMIT_VA = 8;
  static constexpr int SK_FLG_MAX_COUNT = 9;
  static constexpr int SK_FLG_STR_TEXT = 0;
  static constexpr int SK_FLG_STR_MAX_COUNT = 1;
  static constexpr int SK_FLG_IS_RESET = 0;
  static constexpr int SK_FLG_IS_MAX_COUNT = 1;

  // Items: itemData, itemStr, isItem
  static constexpr int IT_ID = 0;
  // The column that holds a GDH::IT_KIND_* code. Those codes run from 0 to 7 and are values, not
  // column numbers.
  static constexpr int IT_KIND = 1;
  static constexpr int IT_SORT_ID = 2;
  static constexpr int IT_BUY_KIND = 3;
  static constexpr int IT_BUY_PRICE = 4;
  static constexpr int IT_SELL_PRICE = 5;
  static constexpr int IT_USE_LEN = 6;
  static constexpr int IT_SK = 7;
  static constexpr int IT_WE = 8;
  static constexpr int IT_IMG_KIND = 9;
  static constexpr int IT_IMG_NUM = 10;
  static constexpr int IT_MAX_COUNT = 11;
  static constexpr int IT_STR_NAME = 0;
  static constexpr int IT_STR_TEXT = 1;
  static constexpr int IT_STR_EVENT = 2;
  static constexpr int IT_STR_TALK = 3;
  static constexpr int IT_STR_MAX_COUNT = 4;
  static constexpr int IT_IS_SELL = 0;
  static constexpr int IT_IS_USE_INF = 1;
  static constexpr int IT_IS_USE_BT = 2;
  static constexpr int IT_IS_USE_FI = 3;
  static constexpr int IT_IS_MAX_COUNT = 4;

  // Weapons and armour: weaponData
  static constexpr int WE_ID = 0;
  // Two pairs of a stat and its value, two columns apart: pair i is at WE_ST_0 + 2 * i, with its
  // value one further. For i = 1 that gives 3 and 4.
  static constexpr int WE_ST_0 = 1;
  static constexpr int WE_ST_VA_0 = 2;
  static constexpr int WE_ST_1 = 3;
  static constexpr int WE_ST_VA_1 = 4;
  static constexpr int WE_AT_EFF = 5;
  static constexpr int WE_AT_EFF_TA = 6;
  static constexpr int WE_EQ_FLG = 7;
  static constexpr int WE_MAX_COUNT = 8;

  // Characters: charData, charStr, charSkill
  static constexpr int CH_ID = 0;
  static constexpr int CH_EL = 1;
  static constexpr int CH_ST = 2;
  static constexpr int CH_ANIM_ID = 3;
  static constexpr int CH_INIT_LV = 4;
  static constexpr int CH_INIT_AT = 5;
  static constexpr int CH_INIT_DF = 6;
  static constexpr int CH_MAX_COUNT = 7;
  static constexpr int CH_STR_NAME = 0;
  static constexpr int CH_STR_EV = 1;
  static constexpr int CH_STR_ANIM = 2;
  static constexpr int CH_STR_MAX_COUNT = 3;
  static constexpr int CH_SK_ID = 0;
  static constexpr int CH_SK_LV = 1;
  static constexpr int CH_SK_MAX_COUNT = 2;
  // A number of entries, not a column; one entry is CH_SK_MAX_COUNT wide. It equals
  // BattleSides::MEMBER_SKILL_SLOTS, but the two are separate constants, so changing one leaves
  // the other as it was.
  static constexpr int CH_SK_COUNT = 10;

  // Enemies: enemyData, enemyStr
  static constexpr int EN_ID = 0;
  static constexpr int EN_HP = 1;
  static constexpr int EN_AT = 2;
  static constexpr int EN_DF = 3;
  static constexpr int EN_CR = 4;
  static constexpr int EN_CO = 5;
  static constexpr int EN_AV = 6;
  static constexpr int EN_GR = 7;
  // The EN_RS_* columns run from 8 to 17 without a gap. A loop over them depends on that, so a new
  // one belongs at the end of the run, with the later columns moved up.
  static constexpr int EN_RS_PO = 8;
  static constexpr int EN_RS_BU = 9;
  static constexpr int EN_RS_VE = 10;
  static constexpr int EN_RS_SLI = 11;
  static constexpr int EN_RS_PA = 12;
  static constexpr int EN_RS_SLE = 13;
  static constexpr int EN_RS_FR = 14;
  static constexpr int EN_RS_SI = 15;
  static constexpr int EN_RS_WE = 16;
  static constexpr int EN_RS_CU = 17;
  static constexpr int EN_GOLD = 18;
  static constexpr int EN_EXP = 19;
  // The drop is part of the enemy's own row; what can be stolen is kept in EncountRow instead.
  static constexpr int EN_DROP_ID = 20;
  static constexpr int EN_DROP_NUM = 21;
  static constexpr int EN_DROP_RATE = 22;
  // Consecutive like the skill effects: slot i, from 0 to 4, is at EN_SK_0 + i, ending at 27.
  static constexpr int EN_SK_0 = 23;
  static constexpr int EN_SK_1 = 24;
  static constexpr int EN_SK_2 = 25;
  static constexpr int EN_SK_3 = 26;
  static constexpr int EN_SK_4 = 27;
  static constexpr int EN_MOVE = 28;
  static constexpr int EN_IMG = 29;
  static constexpr int EN_Y_COR = 30;
  static constexpr int EN_SH_Y_POS = 31;
  static constexpr int EN_SH_Y_SCA = 32;
  static constexpr int EN_AT_EFF = 33;
  static constexpr int EN_EF_X_COR = 34;
  static constexpr int EN_EF_Y_COR = 35;
  static constexpr int EN_MAX_COUNT = 36;
  static constexpr int EN_STR_NAME = 0;
  static constexpr int EN_STR_TALK = 1;
  static constexpr int EN_STR_MAX_COUNT = 2;

  // Big chapters: chBData, chBStr
  static constexpr int CH_B_ID = 0;
  static constexpr int CH_B_CMP_FLG = 1;
  static constexpr int CH_B_MAX_COUNT = 2;
  static constexpr int CH_B_STR_TEXT = 0;
  static constexpr int CH_B_STR_MAX_COUNT = 1;

  // Small chapters: chSData, chSStr
  static constexpr int CH_S_ID = 0;
  static constexpr int CH_S_B_ID = 1;
  static constexpr int CH_S_RE_FLG = 2;
  // The big chapters have a column with the same ending at 1, so the CH_B_ and CH_S_ constants
  // cannot stand in for each other.
  static constexpr int CH_S_CMP_FLG = 3;
  static constexpr int CH_S_MAP_ID = 4;
  static constexpr int CH_S_X = 5;
  static constexpr int CH_S_Y = 6;
  static constexpr int CH_S_MAX_COUNT = 7;
  static constexpr int CH_S_STR_TEXT = 0;
  static constexpr int CH_S_STR_MAX_COUNT = 1;

  // Growth: a level band of type A, and the one row of type C
  static constexpr int GR_A_LV_MIN = 0;
  // A type A row is chosen by level through these two bounds; type C has a single row and needs no
  // such choice.
  static constexpr int GR_A_LV_MAX = 1;
  static constexpr int GR_A_HP = 2;
  static constexpr int GR_A_AT = 3;
  static constexpr int GR_A_DF = 4;
  static constexpr int GR_A_MAX_COUNT = 5;
  static constexpr int GR_C_ID = 0;
  // The layout differs from type A, so the growth type must be known before a row is read: index 2
  // is GR_A_HP in one and GR_C_HP_B in the other.
  static constexpr int GR_C_HP_A = 1;
  static constexpr int GR_C_HP_B = 2;
  static constexpr int GR_C_AT_A = 3;
  static constexpr int GR_C_AT_B = 4;
  static constexpr int GR_C_DF_A = 5;
  static constexpr int GR_C_DF_B = 6;
  static constexpr int GR_C_MAX_COUNT = 7;

  // Tips: tipsData
  static constexpr int TIPS_KIND = 0;
  static constexpr int TIPS_MAX_COUNT = 1;
};

}  // namespace vellmoor
