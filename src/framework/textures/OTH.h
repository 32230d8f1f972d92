// Constants of the sprite-sheet tables.
#pragma once

namespace vellmoor {

// Numbers that OriginalTexture builds its pack table from. A kind doubles as the row index of that
// table, so the kinds must run from 0 without gaps and in the order of its rows.
struct OTH {
  // Kinds
  static constexpr int IMG_KIND_ITEM = 0;
  // Enemies and backgrounds are the two kinds that can also be loaded by a list of ids.
  static constexpr int IMG_KIND_ENEMY = 1;
  static constexpr int IMG_KIND_BT_BG = 2;
  static constexpr int IMG_KIND_ST_ICON = 3;
  static constexpr int IMG_KIND_SK_ICON = 4;
  static constexpr int IMG_KIND_EMO_ICON = 5;
  static constexpr int IMG_KIND_MAP_ICON = 6;

  // Image packs
  static constexpr const char* IMG_FILE_NAME_ITEM = "img_item";
  static constexpr const char* IMG_FILE_NAME_ENEMY = "img_enemy";
  static constexpr const char* IMG_FILE_NAME_BT_BG = "img_battle_bg";
  static constexpr const char* IMG_FILE_NAME_ST_ICON = "img_state_icon";
  static constexpr const char* IMG_FILE_NAME_SK_ICON = "img_skill_icon";
  static constexpr const char* IMG_FILE_NAME_EMO_ICON = "img_emo_icon";
  static constexpr const char* IMG_FILE_NAME_MAP_ICON = "img_map_icon";

  // Numbers of sheets, cells and pictures
  static constexpr int IMG_COUNT_ITEM = 1;
  // Cells on the single item sheet, numbered 0 to 30. Items and skill icons have two counts, one
  // for sheets and one for the cells of a sheet.
  static constexpr int IMG_COUNT_ITEM_0 = 31;
  static constexpr int IMG_COUNT_SK_ICON = 1;
  static constexpr int IMG_COUNT_SK_ICON_0 = 13;
  // Separate pictures, not cells, so this kind has no cell size below; ids run from 0 to 291.
  static constexpr int IMG_COUNT_ENEMY = 292;
  static constexpr int IMG_COUNT_BT_BG = 11;
  static constexpr int IMG_COUNT_ST_ICON = 27;
  static constexpr int IMG_COUNT_EMO_ICON = 3;
  static constexpr int IMG_COUNT_MAP_ICON = 6;

  // Cell sizes in pixels
  static constexpr int IMG_SIZE_W_ITEM = 64;
  static constexpr int IMG_SIZE_H_ITEM = 64;
  static constexpr int IMG_SIZE_W_SK_ICON = 64;
  static constexpr int IMG_SIZE_H_SK_ICON = 64;
  static constexpr int IMG_SIZE_W_ST_ICON = 48;
  static constexpr int IMG_SIZE_H_ST_ICON = 48;

  // First of the five buff and of the five debuff icons among the state icons
  static constexpr int ST_ICON_BUF_START = 17;
  // Follows the five buffs: 17 + 5 = 22. The debuffs then fill 22 to 26, the last places of the 27
  // state icons.
  static constexpr int ST_ICON_DBUF_START = 22;

  // Map icons
  static constexpr int MAP_ICON_GUIDE = 0;
  static constexpr int MAP_ICON_OTHER = 1;
  static constexpr int MAP_ICON_GATE = 3;
  static constexpr int MAP_ICON_TREASURE = 4;
  // The highest map icon; it must stay below IMG_COUNT_MAP_ICON, which is 6.
  static constexpr int MAP_ICON_TREASURE_H = 5;
};

}  // namespace vellmoor
