// Constants of the scene base class.
#pragma once

namespace vellmoor {

// Holds compile-time constants only: the numbers of scene-change targets, and the node paths and
// one position for two pick-list windows. Each path is a plain string that has to match the names
// in the window's node tree, level by level, and the compiler cannot notice a mismatch.
struct BSH {
  // Targets of a pending scene change (numbered differently from eSceneName)
  static constexpr int CHANGE_SCENE_BATTLE = 0;
  static constexpr int CHANGE_SCENE_MENU = 1;
  static constexpr int CHANGE_SCENE_FIELD = 2;
  static constexpr int CHANGE_SCENE_TITLE = 3;

  // The skill pick-list window
  static constexpr const char* SKILL_LIST_BASE_PATH = "Base/Image";
  static constexpr const char* SKILL_LIST_PLAYER_PATH = "Base/Image/Player";
  static constexpr const char* SKILL_LIST_TITLE_PATH = "Base/Image/Title";
  static constexpr const char* SKILL_LIST_CONTENT_PATH = "Base/Image/List/ScrollView/Content";
  static constexpr const char* SKILL_LIST_READY_PATH = "Ready";
  static constexpr const char* SKILL_LIST_MENU_PATH = "Menu";
  // This path and those down to the use button spell out SKILL_LIST_MENU_PATH again, so a new name
  // for that node must be entered in each of them.
  static constexpr const char* SKILL_LIST_MENU_NAME_PATH = "Menu/Name";
  static constexpr const char* SKILL_LIST_MENU_EFF_PATH = "Menu/Effect";
  static constexpr const char* SKILL_LIST_MENU_FLAG_PATH = "Menu/Flag";
  static constexpr const char* SKILL_LIST_MENU_LIMIT_PATH = "Menu/Limit";
  static constexpr const char* SKILL_LIST_USE_BUTTON_PATH = "Menu/UseButton";
  static constexpr float SKILL_LIST_MENU_POS_X = -66.2f;

  // The item pick-list window
  static constexpr const char* ITEM_LIST_BACK_PATH = "BackWindow";
  static constexpr const char* ITEM_LIST_WINDOW_PATH = "Window";
  // The texts from here to ITEM_LIST_HAVE_PATH likewise repeat ITEM_LIST_WINDOW_PATH as their
  // first part.
  static constexpr const char* ITEM_LIST_NAME_PATH = "Window/Name";
  static constexpr const char* ITEM_LIST_TEXT_PATH = "Window/Text";
  static constexpr const char* ITEM_LIST_COUNT_PATH = "Window/Count";
  static constexpr const char* ITEM_LIST_HAVE_PATH = "Window/Have";
  static constexpr const char* ITEM_LIST_CONTENT_PATH = "ScrollView/Content";
  static constexpr const char* ITEM_LIST_BUTTON_PATH = "Button";
};

}  // namespace vellmoor
