// Names of the event files and events that carry data.
#pragma once

namespace vellmoor {

/// An event that carries a table.
struct DataListName {
  // Neither pointer owns its text, so the text must outlive this struct; string literals do. Both
  // members have the same type, so a swapped file and event still compile.
  const char* file;
  const char* event;
};

// Values that begin with ev_ name files and those in capitals name events. They are looked up as
// text, so a misspelling shows only at run time.
struct RH {
  // Master data
  static constexpr const char* DATA_LIST = "ev_data";
  static constexpr const char* SKILL_DATA = "SKILL_DATA";
  static constexpr const char* SKILL_EF_DATA = "SKILL_EF_DATA";
  static constexpr const char* SKILL_FLAG_DATA = "SKILL_FLAG_DATA";
  static constexpr const char* SKILL_EX_TALK_DATA = "SKILL_EX_TALK_DATA";
  static constexpr const char* ITEM_DATA = "ITEM_DATA";
  static constexpr const char* WEAPON_DATA = "WEAPON_DATA";
  static constexpr const char* CHARA_DATA = "CHARA_DATA";
  static constexpr const char* ENEMY_DATA = "ENEMY_DATA";
  static constexpr const char* EXP_DATA = "EXP_DATA";
  static constexpr const char* CHAPTER_BIG_DATA = "CHAPTER_BIG_DATA";
  static constexpr const char* CHAPTER_SMALL_DATA = "CHAPTER_SMALL_DATA";
  static constexpr const char* GROW_DATA = "GROW_DATA";
  static constexpr const char* TIPS_DATA = "TIPS_DATA";
  static constexpr const char* EFFECT_DATA = "EFFECT_DATA";
  static constexpr const char* MAP_DATA = "MAP_DATA";

  // Talk portraits: file and event
  static constexpr const char* TALK_CAHRA_IMAGE_0 = "ev_talk_c";
  // The event that goes with the file just above; the 0 and 1 in the two names do not number two
  // pictures.
  static constexpr const char* TALK_CHARA_IMAGE_1 = "TALK_CHARA_IMAGE";

  // What stands on a map
  static constexpr const char* MAP_TREASURE = "ev_map_t";
  static constexpr const char* MAP_FIELD_ITEM = "ev_map_i";
  static constexpr const char* MAP_GATE = "ev_map_g";
  static constexpr const char* MAP_PANEL = "ev_map_panel";
  static constexpr const char* SET_TREASURE_00 = "SET_TREASURE_00";
  static constexpr const char* SET_FIELD_ITEM_00 = "SET_FIELD_ITEM_00";
  static constexpr const char* SET_GATE_00 = "SET_GATE_00";
  // The panels have two events, this and SET_PANEL_DATA, where the other map objects have one
  // each.
  static constexpr const char* SET_PANEL_GROUP = "SET_PANEL_GROUP";
  static constexpr const char* SET_PANEL_DATA = "SET_PANEL_DATA";

  // Battle talk, help and debugging
  static constexpr const char* TALK_PLAYER = "ev_talk_p";
  static constexpr const char* TALK_ENEMY = "ev_talk_e";
  static constexpr const char* HELP = "ev_help";
  static constexpr const char* HELP_SELECT = "HELP_SELECT";
  // Ends in an underscore because it is the start of a name. Join it as a std::string: HELP_PAGE +
  // 1 would only move the pointer and give "ELP_PAGE_".
  static constexpr const char* HELP_PAGE = "HELP_PAGE_";
  static constexpr const char* DEBUG = "ev_debug";
};

}  // namespace vellmoor
