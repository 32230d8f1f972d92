/*
 * Numbers the game's script commands in three adjoining blocks of a thousand, followed by a
 * separate set of small values that are not commands. AdventureEvent::GameEvent forwards whatever
 * lies outside 500 to 899 to GameOriEvent, which is the way these numbers take. The interpreter
 * yields after each command it hands to GameEvent, so three of them in a row need three steps of
 * their slot. Scripts store the numbers themselves, so an existing value must keep its meaning.
 */
#pragma once

namespace vellmoor {

/// Numbers of the game's own script commands: characters, game data and data lists.
/// A range runs from its _S up to, but not including, its _E.
struct GEventHeader {
  // Characters
  static constexpr int EV_CHAR_RANGE_S = 5000;
  // Equal to EV_GAME_DATA_RANGE_S: 5999 is the last character number and 6000 already belongs to
  // game data.
  static constexpr int EV_CHAR_RANGE_E = 6000;
  // The same value as the range start. The interpreter reads a command as two big-endian bytes, so
  // 5000 stands in a script as 0x13 0x88.
  static constexpr int EV_C_MOVE = 5000;
  static constexpr int EV_C_MOVE_HOLD_DIR = 5001;
  static constexpr int EV_C_MOVE_POS = 5002;
  static constexpr int EV_C_MOVE_POS_HOLD_DIR = 5003;
  static constexpr int EV_C_POS = 5004;
  static constexpr int EV_C_DIR = 5005;
  static constexpr int EV_C_DIR_MAIN_PLAYER = 5006;
  static constexpr int EV_C_ACTIVE = 5007;
  static constexpr int EV_C_ACTIVE_MULTI = 5008;
  static constexpr int EV_C_ACTIVE_FRAME = 5009;
  static constexpr int EV_C_ACTIVE_TIME = 5010;
  static constexpr int EV_C_MOVE_SPEED = 5011;
  static constexpr int EV_C_MOVING_WAIT = 5012;
  static constexpr int EV_C_PARTY_CALL = 5013;
  static constexpr int EV_C_MOVE_STOP = 5014;
  // The number, not the prefix, decides the range: this lies among the character commands without
  // having EV_C_ in its name.
  static constexpr int EV_ON_ENCOUNT = 5015;
  static constexpr int EV_C_CHANGE_ANIM = 5016;
  static constexpr int EV_C_CHANGE_ANIM_SET = 5017;
  static constexpr int EV_C_SET_SCALE = 5018;
  static constexpr int EV_C_INIT_SCALE = 5019;
  static constexpr int EV_C_SET_ROTATE = 5020;
  static constexpr int EV_C_INIT_ROTATE = 5021;
  static constexpr int EV_C_NPC_ADD_PARTY = 5022;
  static constexpr int EV_C_NPC_DEL_PARTY = 5023;
  static constexpr int EV_C_CHANGE_PARTY_NUMBER = 5024;
  static constexpr int EV_C_SET_SPRITE_POS = 5025;
  static constexpr int EV_C_ADD_SPRITE_POS = 5026;
  // 5027 is not assigned, so the list cannot be treated as an unbroken run from 5000 to 5040.
  static constexpr int EV_C_NOT_PLAY_ON = 5028;
  static constexpr int EV_C_NOT_PLAY_OFF = 5029;
  static constexpr int EV_C_PAD_ZERO_ON = 5030;
  static constexpr int EV_C_PAD_ZERO_OFF = 5031;
  static constexpr int EV_C_ALL_SUB_ON = 5032;
  static constexpr int EV_C_ALL_SUB_OFF = 5033;
  static constexpr int EV_C_COLL_ON = 5034;
  static constexpr int EV_C_COLL_OFF = 5035;
  static constexpr int EV_C_POS_TO_CHARA = 5036;
  static constexpr int EV_PARTY_DIR_HOLD_ON = 5037;
  static constexpr int EV_PARTY_DIR_HOLD_OFF = 5038;
  // Its number is far from EV_C_PARTY_CALL at 5013; related commands are not necessarily
  // neighbours.
  static constexpr int EV_C_PARTY_CALL_NOT_DISABLE = 5039;
  // The highest number assigned in this range; 5041 to 5999 are free here.
  static constexpr int EV_C_PARTY_STOP = 5040;

  // Game data
  static constexpr int EV_GAME_DATA_RANGE_S = 6000;
  // Equal to EV_DATA_LIST_RANGE_S, so a game data command numbered 7000 or more would fall among
  // the data lists.
  static constexpr int EV_GAME_DATA_RANGE_E = 7000;
  static constexpr int EV_GD_SET = 6000;
  static constexpr int EV_GD_CHECK = 6001;
  static constexpr int EV_GD_ADD = 6002;
  static constexpr int EV_GD_SUB = 6003;
  static constexpr int EV_GD_MUL = 6004;
  static constexpr int EV_GD_DIV = 6005;
  static constexpr int EV_GD_DEL = 6006;
  static constexpr int EV_SET_BT_EV = 6007;
  static constexpr int EV_SET_EV_FLG = 6008;
  static constexpr int EV_SET_EV_GD = 6009;
  static constexpr int EV_BT_SK = 6010;
  static constexpr int EV_SET_BT_TALK_PLAYER = 6011;
  static constexpr int EV_SET_BT_TALK_ENEMY = 6012;
  static constexpr int EV_CHANGE_MAP = 6013;
  static constexpr int EV_SET_EFFECT = 6014;
  static constexpr int EV_ADD_PARTY = 6015;
  static constexpr int EV_DEL_PARTY = 6016;
  static constexpr int EV_SET_WEATHER = 6017;
  static constexpr int EV_CHANGE_WEATHER = 6018;
  static constexpr int EV_CHECK_WEATHER = 6019;
  static constexpr int EV_SET_SHOP = 6020;
  static constexpr int EV_ON_SHOP_BUY = 6021;
  static constexpr int EV_ON_SHOP_SELL = 6022;
  static constexpr int EV_BT_OF_TALK = 6023;
  static constexpr int EV_BT_DF_TALK = 6024;
  static constexpr int EV_CHAPTER_UPDATE = 6025;
  static constexpr int EV_HERO_SET = 6026;
  static constexpr int EV_HERO_WAIT = 6027;
  static constexpr int EV_SET_EFF_USE_ID = 6028;
  static constexpr int EV_DEL_EFF_USE_ID = 6029;
  static constexpr int EV_WAIT_EFF_USE_ID = 6030;
  static constexpr int EV_ON_RESULT_WINDOW = 6031;
  static constexpr int EV_RESULT_WAIT = 6032;
  static constexpr int EV_GO_TO_TITLE = 6033;
  static constexpr int EV_PLAY_EFF_USE_ID = 6034;
  // Set apart from EV_SET_EFF_USE_ID at 6028, so neither can be derived from the other by a fixed
  // step.
  static constexpr int EV_SET_EFF_USE_ID_C = 6035;
  static constexpr int EV_ITEM_REPLACE = 6036;
  // Here disable comes before enable, while the pairs at 5028 to 5035 put ON before OFF. Use the
  // names rather than adding one to reach the opposite command.
  static constexpr int EV_AUTO_SAVE_DISABLE = 6037;
  static constexpr int EV_AUTO_SAVE_ENABLE = 6038;
  static constexpr int EV_RUN_AUTO_SAVE = 6039;
  static constexpr int EV_CLEAR_ANALYTICS = 6040;
  static constexpr int EV_MINIMAP_INIT = 6041;
  static constexpr int EV_EFF_SET_TRAKING = 6042;
  static constexpr int EV_EFF_DEL_TRAKING = 6043;
  // A separate command from EV_CHAPTER_UPDATE at 6025, not an operand of it.
  static constexpr int EV_CHAPTER_UPDATE_NO_SAVE = 6044;
  static constexpr int EV_SET_TILE_SET = 6045;
  static constexpr int EV_CHANGE_TILE_SET = 6046;
  static constexpr int EV_FADE_TOUCH_ENABLE = 6047;
  static constexpr int EV_SHOW_INTERSTITIAL = 6048;
  static constexpr int EV_WAIT_INTERSTITIAL = 6049;
  static constexpr int EV_MAP_MAIN_EVENT_END = 6050;
  static constexpr int EV_EFF_SET_CAMERA_USE_ID = 6051;
  static constexpr int EV_FIELD_UI_SHOW = 6052;
  static constexpr int EV_UI_INPUT_DISABLE = 6053;
  // The last number assigned here; 6055 to 6999 are free within this range.
  static constexpr int EV_UI_INPUT_ENABLE = 6054;

  // Data lists
  static constexpr int EV_DATA_LIST_RANGE_S = 7000;
  // Any addition beyond 7999 needs a range of its own. Commands are read as signed 16-bit values,
  // so no number above 32767 can reach the dispatcher as written.
  static constexpr int EV_DATA_LIST_RANGE_E = 8000;
  static constexpr int EV_DATA_LIST_SKILL_DATA = 7000;
  static constexpr int EV_DATA_LIST_SKILL_EF_DATA = 7001;
  static constexpr int EV_DATA_LIST_ITEM_DATA = 7002;
  static constexpr int EV_DATA_LIST_SKILL_FLG_DATA = 7003;
  static constexpr int EV_DATA_LIST_WEAPON_DATA = 7004;
  static constexpr int EV_DATA_LIST_CHARA_DATA = 7005;
  static constexpr int EV_DATA_LIST_EFFECT_DATA = 7006;
  static constexpr int EV_DATA_LIST_ENEMY_DATA = 7007;
  static constexpr int EV_DATA_LIST_ENC_DATA = 7008;
  static constexpr int EV_DATA_LIST_ENC_TABLE_DATA = 7009;
  static constexpr int EV_DATA_LIST_EXP_DATA = 7010;
  static constexpr int EV_DATA_LIST_SKILL_EX_TALK_DATA = 7011;
  static constexpr int EV_DATA_LIST_MAP_DATA = 7012;
  // Commands without DATA_LIST in their names share this range too, so a test for data lists by
  // range also takes these in.
  static constexpr int EV_SET_MAP_CHAR = 7013;
  static constexpr int EV_SET_MAP_EVENT = 7014;
  static constexpr int EV_DATA_LIST_CHAPTER_BIG_DATA = 7015;
  static constexpr int EV_DATA_LIST_CHAPTER_SMALL_DATA = 7016;
  static constexpr int EV_DATA_LIST_GROW_DATA = 7017;
  static constexpr int EV_SET_TREASURE = 7018;
  static constexpr int EV_SET_FIELD_ITEM = 7019;
  static constexpr int EV_SET_GATE = 7020;
  // Despite the EV_TALK_ prefix, 7021 is outside 500 to 799, so it goes to GameOriEvent and not to
  // PlayEventTalk.
  static constexpr int EV_TALK_CHARA_IMAGE = 7021;
  static constexpr int EV_HELP_SELECT = 7022;
  static constexpr int EV_HELP_TITLE = 7023;
  static constexpr int EV_HELP_BODY = 7024;
  static constexpr int EV_SET_PANEL_GROUP = 7025;
  static constexpr int EV_SET_PANEL_DATA = 7026;
  // The last number assigned in this range, leaving 7028 to 7999 free here.
  static constexpr int EV_DATA_LIST_TIPS_DATA = 7027;

  // What the spending dialog is asked to pay for
  static constexpr int LOST_AC_KIND_TREASURE = 0;
  static constexpr int LOST_AC_KIND_GATE = 1;
  static constexpr int LOST_AC_KIND_REC = 2;
  static constexpr int LOST_AC_KIND_BT = 3;
  static constexpr int LOST_AC_KIND_REVIVAL = 4;
  static constexpr int LOST_AC_KIND_EXP = 5;
  static constexpr int LOST_AC_KIND_SHOW_ONLY = 6;
};

}  // namespace vellmoor
