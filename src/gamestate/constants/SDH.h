// Constants of the save data: files, record kinds and the slots of each record.
#pragma once

namespace vellmoor {

// Numbers the save files, the record kinds in them and the slots inside each record, and gives the
// record lengths from which sizes in bytes are worked out. A kind has a meaning only together with
// its file, because both lists start at 0. Kinds become part of file names and slots are positions
// in stored arrays, so renumbering either makes existing saves read as something else.
struct SDH {
  // Files
  static constexpr int FILE_KIND_COMMON = 0;
  static constexpr int FILE_KIND_ORIGINAL = 1;
  static constexpr int ORIGINAL_DATA_COUNT = 1;
  // The kind follows this prefix, so the settings are SD_COMMON_0. A game slot has its file number
  // in between: characters of file 1 are SD_ORIGINAL_1_3.
  static constexpr const char* FILE_NAME_COMMON = "SD_COMMON_";
  static constexpr const char* FILE_NAME_ORIGINAL = "SD_ORIGINAL_";

  // Sizes of values in bytes
  static constexpr int SIZE_INT = 4;
  static constexpr int SIZE_SHORT = 2;
  static constexpr int SIZE_BYTE = 1;

  // Record kinds of the common file
  static constexpr int SD_KIND_SYS = 0;
  static constexpr int SD_KIND_LOCALE = 1;
  // One past the last kind: it asks for the whole file and also sizes the table of record sizes.
  static constexpr int SD_KIND_COMMON_ALL = 2;

  // Record kinds of a game slot
  static constexpr int SD_KIND_USER = 0;
  static constexpr int SD_KIND_FLAG = 1;
  static constexpr int SD_KIND_PARTY = 2;
  static constexpr int SD_KIND_CHAR = 3;
  static constexpr int SD_KIND_ITEM = 4;
  static constexpr int SD_KIND_NAME = 5;
  static constexpr int SD_KIND_TREASURE = 6;
  static constexpr int SD_KIND_FIELD_ITEM = 7;
  static constexpr int SD_KIND_GATE = 8;
  static constexpr int SD_KIND_HRP = 9;
  static constexpr int SD_KIND_GAME_CLEAR = 10;
  static constexpr int SD_KIND_PANEL = 11;
  // Stands for kinds 0 to 11 together. A new kind goes before it and needs a size in kSlotSizes
  // and a case in DataReadWrite.
  static constexpr int SD_KIND_ORIGINAL_ALL = 12;

  // dataSys (slot 13 is reserved)
  static constexpr int SD_SYS_INIT_PLAY = 0;
  static constexpr int SD_SYS_BGM_VOL = 1;
  static constexpr int SD_SYS_BGM_MUTE = 2;
  static constexpr int SD_SYS_SE_VOL = 3;
  static constexpr int SD_SYS_SE_MUTE = 4;
  static constexpr int SD_SYS_PAD_FIXED = 5;
  static constexpr int SD_SYS_PAD_ALPHA = 6;
  static constexpr int SD_SYS_MAP_ALPHA = 7;
  static constexpr int SD_SYS_PAD_SIZE = 8;
  static constexpr int SD_SYS_FPS_LOW = 9;
  static constexpr int SD_SYS_DIR_TIME = 10;
  static constexpr int SD_SYS_TALK_TIME = 11;
  static constexpr int SD_SYS_FCM = 12;
  static constexpr int SD_SYS_GAME_CLEAR = 14;
  // Counts the reserved slot too, so the record takes 15 * 4 = 60 bytes.
  static constexpr int SD_SYS_DATA_SIZE = 15;

  // dataLocale
  static constexpr int SD_LOCALE = 0;
  static constexpr int SD_LOCALE_DATA_SIZE = 1;

  // dataUser
  static constexpr int SD_USER_INIT_PLAY = 0;
  static constexpr int SD_USER_PLAY_TIME = 1;
  static constexpr int SD_USER_GOLD = 2;
  // Hit points of the whole party; -1 stands for full.
  static constexpr int SD_USER_HP = 3;
  static constexpr int SD_USER_SELECT_ITEM = 4;
  static constexpr int SD_USER_MAP_ID = 5;
  static constexpr int SD_USER_MAP_X = 6;
  static constexpr int SD_USER_MAP_Y = 7;
  static constexpr int SE_USER_TILE_SET = 8;
  static constexpr int SD_USER_CHAPTER = 9;
  static constexpr int SD_USER_CHAPTER_S = 10;
  static constexpr int SD_USER_DATA_SIZE = 11;

  // dataParty
  static constexpr int SD_PARTY_MAIN_PLAYER = 0;
  // Four places stored as shorts, 8 bytes; -1 marks an empty place.
  static constexpr int SD_PARTY_DATA_SIZE = 4;

  // dataChara
  static constexpr int SD_CHAR_LEVEL = 0;
  static constexpr int SD_CHAR_EXP = 1;
  static constexpr int SD_CHAR_EQUIP_AT = 2;
  static constexpr int SD_CHAR_EQUIP_DF = 3;
  // This slot and the next hold marks, not item ids: 0 until the starting equipment has been
  // handed out, then 1.
  static constexpr int SD_CHAR_EQUIP_INIT_AT = 4;
  static constexpr int SD_CHAR_EQUIP_INIT_DF = 5;
  static constexpr int SD_CHAR_DATA_SIZE = 6;
  static constexpr int SD_CHAR_ARRAY_LENGTH = 10;
  static constexpr int SD_CHAR_LEVEL_MAX = 99;

  // dataName: one string in a record of fixed size
  static constexpr int SD_NAME_DATA_SIZE = 1;
  // Already a size in bytes, so it is not multiplied by a value size as the other lengths are.
  static constexpr int SD_NAME_RECORD_BYTES = 100;

  // The other records
  static constexpr int SD_FLAG_DATA_SIZE = 20;
  static constexpr int SD_ITEM_DATA_SIZE = 255;
  static constexpr int SD_TREASURE_DATA_SIZE = 20;
  static constexpr int SD_FIELD_ITEM_DATA_SIZE = 20;
  static constexpr int SD_GATE_DATA_SIZE = 20;
  static constexpr int SD_HRP = 0;
  static constexpr int SD_HRP_DATA_SIZE = 1;
  static constexpr int SD_GAME_CLEAR = 0;
  static constexpr int SD_GAME_CLEAR_DATA_SIZE = 1;
  static constexpr int SD_PANEL_DATA_SIZE = 1;
};

}  // namespace vellmoor
