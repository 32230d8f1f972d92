// Constants of the title scene.
#pragma once

namespace vellmoor {

// The TURN values are the states that TitleScene keeps in exData and switches on each frame. The
// paths are relative to a panel, so each works only with the panel it belongs to.
struct TSH {
  static constexpr int TURN_TOP = 0;
  static constexpr int TURN_NEW_GAME_CHECK = 1;
  static constexpr int TURN_NAME_INPUT = 2;
  static constexpr int TURN_NAME_CHECK = 3;
  static constexpr int TURN_EULA_CHECK = 4;
  static constexpr int TURN_NEW_GAME_PLUS = 5;
  static constexpr int TURN_EXIT_CHECK = 6;
  static constexpr int TURN_FACE_BOOK = 7;
  static constexpr int TURN_PERMISSION = 8;

  // The button page's focus group
  static constexpr int HK_TOP_NEW_GAME_PLUS = 0;
  // Places in the focus group, passed to SetGroup to choose the button that starts focused.
  static constexpr int HK_TOP_CONTINUE = 1;
  static constexpr int HK_TOP_NEW_GAME = 2;

  static constexpr const char* TOUCH_SCREEN_PATH = "TouchScreen";
  static constexpr const char* BUTTON_SPACE_PATH = "ButtonSpace";
  static constexpr const char* NEW_GAME_PATH = "ButtonSpace/NewGame";
  static constexpr const char* CONTINUE_PATH = "ButtonSpace/Continue";
  static constexpr const char* NEW_GAME_PLUS_PATH = "ButtonSpace/NewGamePlus";
  // Looked up in the new game question's panel, not in the title page.
  static constexpr const char* NEW_GAME_TEXT_PATH = "Window/Text";
  // This path and the two check paths below belong to the name input panel.
  static constexpr const char* NAME_CONFIRM_PATH = "Window/ButtonSpace/Confirm";
  static constexpr const char* NAME_CHECK_PATH = "Check";
  static constexpr const char* NAME_CHECK_TEXT_PATH = "Check/Window/Text";
};

}  // namespace vellmoor
