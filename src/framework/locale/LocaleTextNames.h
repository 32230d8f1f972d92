// The fixed interface texts, in Japanese and English, by id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/locale/eLocaleLanguage.h"

namespace vellmoor {

/// Texts may hold tokens in 【brackets】, which the caller fills with Util::StringReplace.
struct LocaleTextNames {
  /// The Japanese text for JP, the English one for any other language; empty for an unknown id.
  static const std::string& GetLocaleText(int id, eLocaleLanguage language);
  /// The text in the current language.
  static const std::string& GetLocaleText(int id);
  /// The id of a constant's name, such as "MENU_HELP_ID": scene files name their texts this way.
  static std::optional<int> FindId(std::string_view name);

  // General
  static constexpr int UTIL_GAME_TITLE_ID = 0;
  // The headings sort by subject, not by number: this group alone holds 0, 1, 60, 97, 131, 139,
  // 318, 319 and 340. Id 0 is a real text, so it cannot double as "no text", and FindId returns an
  // optional for that reason.
  static constexpr int UTIL_CHARA_LEVEL_ID = 1;
  static constexpr int UTIL_LOADING_ID = 60;
  static constexpr int UTIL_HASH_TAG_ID = 97;
  static constexpr int UTIL_DEF_PLAYER_NAME_ID = 131;
  static constexpr int UTIL_CHAPTER_ID = 139;
  static constexpr int UTIL_PLAYER_ID = 318;
  static constexpr int UTIL_ENEMY_ID = 319;
  // Not the neighbour of UTIL_LOADING_ID: 60 + 1 is ITEM_USE_YES_ID, so this text has to be asked
  // for by its own name.
  static constexpr int UTIL_LOADING_2_ID = 340;

  // Elements and enemy kinds
  static constexpr int EL_BEAST_ID = 2;
  // Unbroken from EL_BEAST_ID (2) to EL_ALL_ID (23).
  static constexpr int EL_PLANT_ID = 3;
  static constexpr int EL_ZOMBI_ID = 4;
  static constexpr int EL_MUSHI_ID = 5;
  static constexpr int EL_GOST_ID = 6;
  static constexpr int EL_HUMAN_ID = 7;
  static constexpr int EL_SUISEI_ID = 8;
  static constexpr int EL_ZERI_ID = 9;
  static constexpr int EL_BIRD_ID = 10;
  static constexpr int EL_HEBI_ID = 11;
  static constexpr int EL_DORAGON_ID = 12;
  static constexpr int EL_FIRE_ID = 13;
  static constexpr int EL_WATER_ID = 14;
  static constexpr int EL_ICE_ID = 15;
  // Scene files refer to a text by its constant's name, so the spelling is part of the data.
  // Renaming a constant means renaming it in the scene files that use it as well.
  static constexpr int EL_TUNDER_ID = 16;
  static constexpr int EL_EARTH_ID = 17;
  static constexpr int EL_WIND_ID = 18;
  static constexpr int EL_LIGHT_ID = 19;
  static constexpr int EL_DARK_ID = 20;
  static constexpr int EL_HEAL_ID = 21;
  static constexpr int EL_PHYSICAL_ID = 22;
  static constexpr int EL_ALL_ID = 23;

  // States and buffs
  static constexpr int BUF_POISON_ID = 24;
  // The first ten, BUF_POISON_ID to BUF_CURSE_ID, stand in the same order as the ST_RS_ and
  // BUF_MES_ groups. Adding 26 gives the resistance and adding 160 the message: BUF_SLEEP_ID is
  // 29, so 55 and 189.
  static constexpr int BUF_YAKEDO_ID = 25;
  static constexpr int BUF_MOUDOKU_ID = 26;
  static constexpr int BUF_SLIP_ID = 27;
  static constexpr int BUF_MAHI_ID = 28;
  static constexpr int BUF_SLEEP_ID = 29;
  static constexpr int BUF_FREEZ_ID = 30;
  static constexpr int BUF_SILENCE_ID = 31;
  static constexpr int BUF_WEAK_ID = 32;
  static constexpr int BUF_CURSE_ID = 33;
  // The last id for which adding 160 finds the message, 34 to 194. One further, BUF_MIRAGE_ID (35)
  // would land on BUF_MES_AVOID_ID. The two names also differ in spelling, RIJENE here and REJENE
  // there.
  static constexpr int BUF_RIJENE_ID = 34;
  static constexpr int BUF_MIRAGE_ID = 35;
  static constexpr int BUF_RAGE_ID = 36;
  static constexpr int BUF_CONCENT_ID = 37;
  // From here to BUF_BIKILT_ID the message lies 159 higher, not 160: 38 goes to 197, 39 to 198 and
  // 40 to 199.
  static constexpr int BUF_BARRIER_BUF_ID = 38;
  static constexpr int BUF_BARRIER_ID = 39;
  static constexpr int BUF_BIKILT_ID = 40;
  // Its message is 332, outside the main run. Adding 159 as for the ids above would give 200,
  // which is BUF_MES_EL_MUKOU_ID.
  static constexpr int BUF_EL_RESIST_ID = 41;
  static constexpr int BUF_EL_MUKOU_ID = 42;

  // Statuses and resistances
  static constexpr int ST_HP_ID = 43;
  static constexpr int ST_AT_ID = 44;
  static constexpr int ST_DF_ID = 45;
  static constexpr int ST_CR_ID = 46;
  static constexpr int ST_COMBO_ID = 47;
  static constexpr int ST_AVOID_ID = 48;
  static constexpr int ST_GROW_ID = 49;
  // The resistances run from here to ST_RS_CURSE_ID (59) in the order of the BUF_ ids, 26 higher.
  // The next number, 60, already belongs to UTIL_LOADING_ID.
  static constexpr int ST_RS_POISON_ID = 50;
  static constexpr int ST_RS_YAKEDO_ID = 51;
  static constexpr int ST_RS_MOUDOKU_ID = 52;
  static constexpr int ST_RS_SLIP_ID = 53;
  static constexpr int ST_RS_MAHI_ID = 54;
  static constexpr int ST_RS_SLEEP_ID = 55;
  static constexpr int ST_RS_FREEZ_ID = 56;
  static constexpr int ST_RS_SILENCE_ID = 57;
  static constexpr int ST_RS_WEAK_ID = 58;
  static constexpr int ST_RS_CURSE_ID = 59;

  // Item list
  static constexpr int ITEM_USE_YES_ID = 61;
  // The answers come before their question here: yes is 61, no is 62 and ITEM_USE_CHECK_ID is 64.
  // Counting up from the question, as works for many other dialogs, would miss them.
  static constexpr int ITEM_USE_NO_ID = 62;
  static constexpr int ITEM_NON_HAVE_ID = 63;
  static constexpr int ITEM_USE_CHECK_ID = 64;
  static constexpr int ITEM_NON_BREAK_ID = 65;
  static constexpr int ITEM_NON_SELECT_ID = 66;
  // Stands apart from the run 61 to 66, whose next number, 67, is RST_GET_GOLD_ID.
  static constexpr int ITEM_HAVE_COUNT_ID = 330;

  // Battle results
  static constexpr int RST_GET_GOLD_ID = 67;
  // Unbroken from 67 to 71; 72 starts the spending dialog.
  static constexpr int RST_GET_EXP_ID = 68;
  static constexpr int RST_GET_ITEM_ID = 69;
  static constexpr int RST_EXP_DOUBLE_ID = 70;
  static constexpr int RST_LEARN_SKILL_ID = 71;

  // Spending dialog
  static constexpr int BILL_USE_STAR_YES_ID = 72;
  // This yes and no are the only answers in the group. The six texts from 106 to 111 have none of
  // their own.
  static constexpr int BILL_USE_STAR_NO_ID = 73;
  // The second run of the group starts here. The numbers between 73 and 106 lie with the advert
  // video, the screenshot, the skill window and UTIL_HASH_TAG_ID (97).
  static constexpr int BILL_USE_STAR_TREASURE_ID = 106;
  static constexpr int BILL_USE_STAR_GATE_ID = 107;
  static constexpr int BILL_USE_STAR_RECOVARY_ID = 108;
  static constexpr int BILL_USE_STAR_ATTACK_ID = 109;
  static constexpr int BILL_USE_STAR_REVIVAL_ID = 110;
  static constexpr int BILL_USE_STAR_EXP_ID = 111;

  // Advert video
  static constexpr int BILL_WATCH_VIDEO_ID = 74;
  // The question is followed by yes and then no, 74, 75 and 76. Most dialogs below keep this
  // order, so a new question should bring its answers at + 1 and + 2.
  static constexpr int BILL_WATCH_VIDEO_YES_ID = 75;
  static constexpr int BILL_WATCH_VIDEO_NO_ID = 76;
  static constexpr int BILL_WATCH_VIDEO_BTN_ID = 77;
  // The numbers 78 to 82 have no constant in this struct, so this id does not follow from
  // BILL_WATCH_VIDEO_BTN_ID (77) by counting on.
  static constexpr int BILL_VIDEO_MES_NON_WATCH_ID = 83;
  static constexpr int BILL_VIDEO_MES_SKIP_ID = 84;
  static constexpr int BILL_VIDEO_MES_FAILED_ID = 85;
  static constexpr int BILL_VIDEO_MES_SUCCESS_ID = 86;

  // Screenshot
  static constexpr int SS_SAVE_ID = 87;
  static constexpr int SS_SAVE_FAILED_ID = 88;
  static constexpr int SS_SAVE_BTN_ID = 89;
  static constexpr int SS_SHARE_BTN_ID = 90;
  static constexpr int SS_DEL_ID = 91;
  // The agreeing answer is called OK here, not YES, but it still sits at question + 1, with the
  // refusal at + 2.
  static constexpr int SS_DEL_OK_ID = 92;
  static constexpr int SS_DEL_NO_ID = 93;
  // Same layout again: question 94, yes 95, no 96.
  static constexpr int SS_PERMIT_CHECK_ID = 94;
  static constexpr int SS_PERMIT_CHECK_YES_ID = 95;
  static constexpr int SS_PERMIT_CHECK_NO_ID = 96;

  // Skill window
  static constexpr int SKL_TITLE_ID = 98;
  // Unbroken from 98 to 105; 106 returns to the spending dialog.
  static constexpr int SKL_EFF_ID = 99;
  static constexpr int SKL_FLAG_ID = 100;
  static constexpr int SKL_LIMIT_ID = 101;
  static constexpr int SKL_NONE_ID = 102;
  static constexpr int SKL_COUNT_FORMT_ID = 103;
  static constexpr int SKL_COOL_FORMT_ID = 104;
  static constexpr int SKL_TURN_FORMT_ID = 105;

  // Title
  static constexpr int TITLE_COPYRIGHT_ID = 112;
  static constexpr int TITLE_TOUCH_SCREEN_ID = 113;
  static constexpr int TITLE_CMD_TRANSFOR_ID = 114;
  static constexpr int TITLE_CMD_CONTINUE_ID = 115;
  static constexpr int TITLE_CMD_NEWGAME_ID = 116;
  static constexpr int TITLE_EULA_CHECK_ID = 117;
  // Five more dialogs in this group are laid out like this one, question, yes, no. They start at
  // 121, 124, 127, 133 and 136.
  static constexpr int TITLE_EULA_CHECK_YES_ID = 118;
  static constexpr int TITLE_EULA_CHECK_NO_ID = 119;
  // Sits between two dialogs, so stepping by three from TITLE_EULA_CHECK_ID (117) gives this id
  // and not the next question, which is 121.
  static constexpr int TITLE_EULA_VERSION_ID = 120;
  static constexpr int TITLE_NEWGAME_CHECK_ID = 121;
  static constexpr int TITLE_NEWGAME_CHECK_YES_ID = 122;
  static constexpr int TITLE_NEWGAME_CHECK_NO_ID = 123;
  static constexpr int TITLE_NEWGAME_CHECK_2_ID = 124;
  static constexpr int TITLE_NEWGAME_CHECK_2_YES_ID = 125;
  static constexpr int TITLE_NEWGAME_CHECK_2_NO_ID = 126;
  static constexpr int TITLE_TRANSFOR_CHECK_ID = 127;
  static constexpr int TITLE_TRANSFOR_CHECK_YES_ID = 128;
  static constexpr int TITLE_TRANSFOR_CHECK_NO_ID = 129;
  static constexpr int TITLE_INPUT_NAME_ID = 130;
  // The number before this one, 131, is UTIL_DEF_PLAYER_NAME_ID, so TITLE_INPUT_NAME_ID (130) is
  // not its direct neighbour.
  static constexpr int TITLE_INPUT_CONFIRM_ID = 132;
  static constexpr int TITLE_INPUT_CHECK_ID = 133;
  static constexpr int TITLE_INPUT_CHECK_YES_ID = 134;
  static constexpr int TITLE_INPUT_CHECK_NO_ID = 135;
  static constexpr int TITLE_QUIT_CHECK_ID = 136;
  static constexpr int TITLE_QUIT_CHECK_YES_ID = 137;
  static constexpr int TITLE_QUIT_CHECK_NO_ID = 138;
  // Has no answers at + 1 and + 2: 340 is UTIL_LOADING_2_ID and 341 is REVIEW_TEXT_iOS_ID.
  static constexpr int TITLE_TRANSFOR_CHECK_2_ID = 339;

  // Field
  static constexpr int FIELD_GUIDE_NON_1_ID = 140;
  static constexpr int FIELD_GUIDE_NON_2_ID = 141;
  static constexpr int FIELD_GET_STAR_ID = 142;
  static constexpr int FIELD_GATE_NON_OPEN_ID = 143;
  static constexpr int FIELD_TREASURE_NON_OPEN_ID = 144;
  static constexpr int FIELD_TREASURE_GET_ITEM_ID = 145;
  static constexpr int FIELD_TREASURE_GET_EMPTY_ID = 146;
  // The shop's ids, 147 to 157, lie between this dialog and the rest of the field texts.
  static constexpr int FIELD_TITLE_BACK_ID = 158;
  static constexpr int FIELD_TITLE_BACK_YES_ID = 159;
  static constexpr int FIELD_TITLE_BACK_NO_ID = 160;

  // Shop
  static constexpr int SHOP_HAVE_GOLD_ID = 147;
  // Scene files have to give the name as it is spelled here, YSE.
  static constexpr int SHOP_BUY_YSE_ID = 148;
  static constexpr int SHOP_BUY_NO_ID = 149;
  static constexpr int SHOP_BUY_SELECT_ID = 150;
  static constexpr int SHOP_SELL_SELECT_ID = 151;
  static constexpr int SHOP_NON_HAVE_ID = 152;
  static constexpr int SHOP_NON_SELL_ID = 153;
  static constexpr int SHOP_NON_GOLD_ID = 154;
  // The answers are not next to this question. They are 148 and 149, while 155 + 1 is
  // SHOP_SELL_CHECK_ID.
  static constexpr int SHOP_BUY_CHECK_ID = 155;
  static constexpr int SHOP_SELL_CHECK_ID = 156;
  static constexpr int SHOP_HAVE_COUNT_ID = 157;

  // Review prompt
  static constexpr int REVIEW_TEXT_ID = 161;
  static constexpr int REVIEW_YSE_ID = 162;
  static constexpr int REVIEW_NO_ID = 163;
  static constexpr int REVIEW_TITLE_BACK_ID = 164;
  static constexpr int REVIEW_TITLE_BACK_YES_ID = 165;
  static constexpr int REVIEW_TITLE_BACK_NO_ID = 166;
  // The three iOS texts lie 180 above their counterparts: 161 to 341, 162 to 342 and 163 to 343.
  // The offset ends there, since 164 + 180 is HELP_BUF_YAKEDO_ID.
  static constexpr int REVIEW_TEXT_iOS_ID = 341;
  // Spelled YES, while its counterpart 162 is spelled YSE, so one name cannot be built from the
  // other by adding iOS.
  static constexpr int REVIEW_YES_iOS_ID = 342;
  static constexpr int REVIEW_NO_iOS_ID = 343;

  // Battle
  static constexpr int BTL_CMD_ATTACK_ID = 167;
  // Unbroken from 167 to 183.
  static constexpr int BTL_CMD_GUARD_ID = 168;
  static constexpr int BTL_CMD_AUTO_ON_ID = 169;
  static constexpr int BTL_CMD_AUTO_OFF_ID = 170;
  static constexpr int BTL_CMD_ITEM_ID = 171;
  static constexpr int BTL_CMD_ESCAPE_ID = 172;
  static constexpr int BTL_CMD_STAR_ID = 173;
  static constexpr int BTL_USE_ITEM_ID = 174;
  static constexpr int BTL_STEAL_SUCCESS_ID = 175;
  static constexpr int BTL_STEAL_FAILED_ID = 176;
  static constexpr int BTL_SKILL_SILENCE_ID = 177;
  static constexpr int BTL_ESC_CHECK_ID = 178;
  // Yes and no follow their question, 178. The ids after them, 181 to 183, are not answers.
  static constexpr int BTL_ESC_CHECK_YES_ID = 179;
  static constexpr int BTL_ESC_CHECK_NO_ID = 180;
  static constexpr int BTL_ESC_NON_ID = 181;
  static constexpr int BTL_ESC_SUCCESS_ID = 182;
  static constexpr int BTL_ESC_FAILED_ID = 183;

  // State messages
  static constexpr int BUF_MES_POISON_ID = 184;
  // Unbroken from 184 to 210, with two late additions to the group at 331 and 332.
  static constexpr int BUF_MES_YAKEDO_ID = 185;
  static constexpr int BUF_MES_MOUDOKU_ID = 186;
  static constexpr int BUF_MES_SLIP_ID = 187;
  static constexpr int BUF_MES_MAHI_ID = 188;
  static constexpr int BUF_MES_SLEEP_ID = 189;
  static constexpr int BUF_MES_FREEZ_ID = 190;
  static constexpr int BUF_MES_SILENCE_ID = 191;
  static constexpr int BUF_MES_WEAK_ID = 192;
  static constexpr int BUF_MES_CURSE_ID = 193;
  static constexpr int BUF_MES_REJENE_ID = 194;
  static constexpr int BUF_MES_AVOID_ID = 195;
  static constexpr int BUF_MES_COMBO_ID = 196;
  static constexpr int BUF_MES_BARIA_BUF_ID = 197;
  static constexpr int BUF_MES_BARIA_ID = 198;
  static constexpr int BUF_MES_BIKILT_ID = 199;
  static constexpr int BUF_MES_EL_MUKOU_ID = 200;
  // Five UP ids and then five DOWN ids, both in the order AT, DF, CR, COMBO, AVOID. The DOWN
  // message is therefore UP + 5: BUF_MES_CR_UP_ID is 203 and BUF_MES_CR_DOWN_ID is 208.
  static constexpr int BUF_MES_AT_UP_ID = 201;
  static constexpr int BUF_MES_DF_UP_ID = 202;
  static constexpr int BUF_MES_CR_UP_ID = 203;
  static constexpr int BUF_MES_COMBO_UP_ID = 204;
  static constexpr int BUF_MES_AVOID_UP_ID = 205;
  static constexpr int BUF_MES_AT_DOWN_ID = 206;
  static constexpr int BUF_MES_DF_DOWN_ID = 207;
  static constexpr int BUF_MES_CR_DOWN_ID = 208;
  static constexpr int BUF_MES_COMBO_DOWN_ID = 209;
  static constexpr int BUF_MES_AVOID_DOWN_ID = 210;
  static constexpr int BUF_MES_CR_ID = 331;
  static constexpr int BUF_MES_EL_RESIST_ID = 332;

  // State effects in battle
  static constexpr int BUF_RUN_MOUDOKU_ID = 211;
  // These six have an order of their own, so no fixed offset leads here from the BUF_ ids: MOUDOKU
  // goes from 26 to 211, 185 higher, but CURSE from 33 to 212, only 179 higher.
  static constexpr int BUF_RUN_CURSE_ID = 212;
  static constexpr int BUF_RUN_SLIP_ID = 213;
  static constexpr int BUF_RUN_MAHI_ID = 214;
  static constexpr int BUF_RUN_SLEEP_ID = 215;
  static constexpr int BUF_RUN_FREEZ_ID = 216;

  // Defeat
  static constexpr int LOSE_TITLE_BACK_ID = 217;
  // The three choices and their three questions share one order, and each question takes three ids
  // with its answers. The question for a choice is 220 + 3 * (id - 217): LOSE_REVIVAL_ID is 219,
  // which gives 226.
  static constexpr int LOSE_RETRY_ID = 218;
  static constexpr int LOSE_REVIVAL_ID = 219;
  static constexpr int LOSE_TITLE_BACK_CHECK_ID = 220;
  static constexpr int LOSE_TITLE_BACK_CHECK_YES_ID = 221;
  static constexpr int LOSE_TITLE_BACK_CHECK_NO_ID = 222;
  static constexpr int LOSE_RETRY_CHECK_ID = 223;
  static constexpr int LOSE_RETRY_CHECK_YES_ID = 224;
  static constexpr int LOSE_RETRY_CHECK_NO_ID = 225;
  static constexpr int LOSE_REVIVAL_CHECK_ID = 226;
  static constexpr int LOSE_REVIVAL_CHECK_YES_ID = 227;
  static constexpr int LOSE_REVIVAL_CHECK_NO_ID = 228;

  // Menu
  static constexpr int MENU_PLAY_TIME_ID = 229;
  // Unbroken from 229 to 286, with two more menu texts at 333 and 334.
  static constexpr int MENU_USE_GOLD_ID = 230;
  static constexpr int MENU_USE_STAR_ID = 231;
  static constexpr int MENU_RECOVARY_BTN_ID = 232;
  static constexpr int MENU_STATUS_BTN_ID = 233;
  static constexpr int MENU_CONFIG_BTN_ID = 234;
  static constexpr int MENU_CHAPTER_ID = 235;
  static constexpr int MENU_CHAPTER_PROGRESS_ID = 236;
  static constexpr int MENU_CHAPTER_NON_RELEASE_ID = 237;
  static constexpr int MENU_CHAPTER_HUMEI_ID = 238;
  static constexpr int MENU_CONFIG_ID = 239;
  static constexpr int MENU_BGM_VOL_ID = 240;
  static constexpr int MENU_SE_VOL_ID = 241;
  static constexpr int MENU_EULA_ID = 242;
  static constexpr int MENU_HELP_ID = 243;
  static constexpr int MENU_DEEP_CONFIG_ID = 244;
  static constexpr int MENU_OTOIAWASE_ID = 245;
  static constexpr int MENU_QUIT_ID = 246;
  static constexpr int MENU_QUIT_CHECK_ID = 247;
  static constexpr int MENU_QUIT_CHECK_YES_ID = 248;
  static constexpr int MENU_QUIT_CHECK_NO_ID = 249;
  static constexpr int MENU_DEEP_CONFIG_TITILE_ID = 250;
  static constexpr int MENU_MINMAP_ALPHA_ID = 251;
  static constexpr int MENU_PAD_ALPHA_ID = 252;
  static constexpr int MENU_PAD_SIZE_ID = 253;
  // The sizes follow their heading in rising order, S, M, L and XL, from 254 to 257.
  static constexpr int MENU_PAD_SIZE_S_ID = 254;
  static constexpr int MENU_PAD_SIZE_M_ID = 255;
  static constexpr int MENU_PAD_SIZE_L_ID = 256;
  static constexpr int MENU_PAD_SIZE_XL_ID = 257;
  static constexpr int MENU_LOWMODE_ID = 258;
  // On comes before off, at heading + 1 and + 2. The notification (270) and key (273) settings are
  // laid out the same way.
  static constexpr int MENU_LOWMODE_ON_ID = 259;
  static constexpr int MENU_LOWMODE_OFF_ID = 260;
  static constexpr int MENU_AUTO_DIR_ID = 261;
  // The four choices follow their heading in the order FAST, DEF, SLOW, NONE, 262 to 265.
  static constexpr int MENU_AUTO_DIR_FAST_ID = 262;
  static constexpr int MENU_AUTO_DIR_DEF_ID = 263;
  static constexpr int MENU_AUTO_DIR_SLOW_ID = 264;
  static constexpr int MENU_AUTO_DIR_NONE_ID = 265;
  // Same four choices as for AUTO_DIR and in the same order, 4 higher. Their heading is not the id
  // before them, which is MENU_AUTO_DIR_NONE_ID, but MENU_AUTO_MES_ID at 333.
  static constexpr int MENU_AUTO_MES_FAST_ID = 266;
  static constexpr int MENU_AUTO_MES_DEF_ID = 267;
  static constexpr int MENU_AUTO_MES_SLOW_ID = 268;
  static constexpr int MENU_AUTO_MES_NONE_ID = 269;
  static constexpr int MENU_NOTIFICATION_ID = 270;
  static constexpr int MENU_NOTIFICATION_ON_ID = 271;
  static constexpr int MENU_NOTIFICATION_OFF_ID = 272;
  static constexpr int MENU_KEY_ID = 273;
  static constexpr int MENU_KEY_ON_ID = 274;
  static constexpr int MENU_KEY_OFF_ID = 275;
  static constexpr int MENU_RECOVARY_20_BTN_ID = 276;
  static constexpr int MENU_RECOVARY_ALL_BTN_ID = 277;
  static constexpr int MENU_RECOVARY_USE_ID = 278;
  static constexpr int MENU_STATUS_TITLE_ID = 279;
  static constexpr int MENU_SKILL_LIST_ID = 280;
  static constexpr int MENU_NON_EQUIP_ID = 281;
  static constexpr int MENU_NON_LEARN_ID = 282;
  static constexpr int MENU_ITEM_DEF_NONE_ID = 283;
  static constexpr int MENU_ITEM_UP_ID = 284;
  static constexpr int MENU_ITEM_DOWN_ID = 285;
  static constexpr int MENU_ITEM_EFF_ID = 286;
  static constexpr int MENU_AUTO_MES_ID = 333;
  // Far from MENU_RECOVARY_20_BTN_ID (276), whose next number is MENU_RECOVARY_ALL_BTN_ID.
  static constexpr int MENU_RECOVARY_20_BTN_2_ID = 334;

  // Help
  static constexpr int HELP_TITLE_ID = 287;
  // Five buttons and then five page titles, both in the order FIELD, MENU, BTL, STAR, STORAGE. The
  // title is the button + 5: HELP_BTN_BTL_ID is 290 and HELP_TITLE_BTL_ID is 295.
  static constexpr int HELP_BTN_FIELD_ID = 288;
  static constexpr int HELP_BTN_MENU_ID = 289;
  static constexpr int HELP_BTN_BTL_ID = 290;
  static constexpr int HELP_BTN_STAR_ID = 291;
  static constexpr int HELP_BTN_STORAGE_ID = 292;
  static constexpr int HELP_TITLE_FIELD_ID = 293;
  static constexpr int HELP_TITLE_MENU_ID = 294;
  static constexpr int HELP_TITLE_BTL_ID = 295;
  static constexpr int HELP_TITLE_STAR_ID = 296;
  static constexpr int HELP_TITLE_STORAGE_ID = 297;
  static constexpr int HELP_MINMAP_ID = 298;
  static constexpr int HELP_CAMERA_ID = 299;
  static constexpr int HELP_GUIDE_ID = 300;
  static constexpr int HELP_ITEM_ID = 301;
  static constexpr int HELP_MENU_ID = 302;
  static constexpr int HELP_MENU_MAIN_ID = 303;
  static constexpr int HELP_BTL_ID = 304;
  // The run of page texts stops at 304. The last two come after the first block of state icons,
  // 305 to 315.
  static constexpr int HELP_STAR_ID = 316;
  static constexpr int HELP_STORAGE_ID = 317;

  // Help state icons
  static constexpr int HELP_BUF_POISON_ID = 305;
  // The icons come in three blocks, 305 to 315, 337 to 338 and 344 to 356. They have no fixed
  // distance to the BUF_ ids: POISON is 281 higher, SLIP 279.
  static constexpr int HELP_BUF_SLIP_ID = 306;
  static constexpr int HELP_BUF_SLEEP_ID = 307;
  static constexpr int HELP_BUF_SILENCE_ID = 308;
  static constexpr int HELP_BUF_RAGE_ID = 309;
  static constexpr int HELP_BUF_BARIA_BUF_ID = 310;
  // Here DOWN directly follows UP, 311 and 312, then 313 and 314. This differs from the BUF_MES_
  // ids, where the distance is 5.
  static constexpr int HELP_BUF_AT_UP_ID = 311;
  static constexpr int HELP_BUF_AT_DOWN_ID = 312;
  static constexpr int HELP_BUF_DF_UP_ID = 313;
  static constexpr int HELP_BUF_DF_DOWN_ID = 314;
  // No DOWN follows this one; 316 is HELP_STAR_ID.
  static constexpr int HELP_BUF_COMBO_UP_ID = 315;
  static constexpr int HELP_BUF_REJENE_ID = 337;
  static constexpr int HELP_BUF_AVOID_DOWN_ID = 338;
  // From here to HELP_BUF_CURSE_ID (349) the states keep the order of the BUF_ ids but leave out
  // SLIP, SLEEP and SILENCE, which have their icons at 306 to 308.
  static constexpr int HELP_BUF_YAKEDO_ID = 344;
  static constexpr int HELP_BUF_MOUDOKU_ID = 345;
  static constexpr int HELP_BUF_MAHI_ID = 346;
  static constexpr int HELP_BUF_FREEZ_ID = 347;
  static constexpr int HELP_BUF_WEAK_ID = 348;
  static constexpr int HELP_BUF_CURSE_ID = 349;
  static constexpr int HELP_BUF_SUPPORT_TEXT_ID = 350;
  static constexpr int HELP_BUF_GENEI_ID = 351;
  static constexpr int HELP_BUF_SYUTYU_ID = 352;
  static constexpr int HELP_BUF_BARIA_ID = 353;
  static constexpr int HELP_BUF_GOURIKI_ID = 354;
  static constexpr int HELP_BUF_CR_UP_ID = 355;
  static constexpr int HELP_BUF_STATUS_TEXT_ID = 356;

  // Language
  static constexpr int LAN_SEL_ID = 320;
  static constexpr int LAN_JPN_ID = 321;
  static constexpr int LAN_EN_ID = 322;
  // TW comes before CN here, while the default list indexes in LocaleInterface put CN at 2 and TW
  // at 3. A language index can therefore not simply be added to LAN_JPN_ID.
  static constexpr int LAN_TW_ID = 323;
  static constexpr int LAN_CN_ID = 324;
  // The question for a language is its name + 4 for the first three: 321 to 325, 322 to 326 and
  // 323 to 327. CN breaks the rule, as 324 + 4 is LAN_CHANGE_YES_ID; its question is 335.
  static constexpr int LAN_JPN_CHECK_ID = 325;
  static constexpr int LAN_EN_CHECK_ID = 326;
  static constexpr int LAN_TW_CHECK_ID = 327;
  // One yes and one no are declared for the four language questions.
  static constexpr int LAN_CHANGE_YES_ID = 328;
  static constexpr int LAN_CHANGE_NO_ID = 329;
  static constexpr int LAN_CN_CHECK_ID = 335;
  static constexpr int LAN_BTN_ID = 336;

  // Saving
  static constexpr int SAVE_FAILED_ID = 357;
  // The highest id in use. Apart from the gap at 78 to 82, the numbers from 0 up to here are all
  // taken, each by one constant, so 359 is the next one free.
  static constexpr int SAVE_NO_FOLDER_ID = 358;
};

}  // namespace vellmoor
