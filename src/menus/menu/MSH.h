// Constants of the menu scene.
#pragma once

namespace vellmoor {

// Only compile-time constants, so no instance is needed. Page states, key rows and node paths each
// form their own number or name range; equal numbers in different groups are unrelated unless
// noted.
struct MSH {
  // The TURN values are kept in the scene's `exData[I_TURN_STATE]`, and MenuScene::RunTurn() has
  // one case for each. A new page needs a value here and a case there.
  static constexpr int TURN_TOP = 0;
  static constexpr int TURN_CONFIG = 1;
  static constexpr int TURN_RECOVARY = 2;
  static constexpr int TURN_STATUS = 3;
  static constexpr int TURN_EQUIP = 4;
  static constexpr int TURN_SKILL = 5;
  static constexpr int TURN_HELP_SELECT = 6;
  static constexpr int TURN_HELP_PAGE = 7;
  static constexpr int TURN_DEEP_CONFIG = 8;

  static constexpr int REC_ITEM_ID = 0;
  static constexpr const char* LEVEL_TEXT = "Lv.";
  static constexpr const char* VERSION_TEXT = "Ver ";

  // The top page's two areas, and the buttons of the first
  static constexpr int HK_TOP_SEL_RIGHT = 0;
  static constexpr int HK_TOP_SEL_LEFT = 1;
  static constexpr int HK_TOP_BUTTON_REC = 0;
  static constexpr int HK_TOP_BUTTON_STA = 1;
  static constexpr int HK_TOP_BUTTON_CON = 2;

  // Rows of the settings page
  static constexpr int HK_CONFIG_BUTTON = 0;
  // The named rows are 0, 2, 3 and 5. These are positions, so the number of names is not the
  // number of rows.
  static constexpr int HK_CONFIG_HELP = 2;
  static constexpr int HK_CONFIG_DEEP = 3;
  static constexpr int HK_CONFIG_TITLE_BACK = 5;

  // Rows of the detailed settings: sliders, then from HK_D_CONFIG_BUTTON on rows of choices
  static constexpr int HK_D_BGM = 0;
  static constexpr int HK_D_SE = 1;
  static constexpr int HK_D_MAP_ALPHA = 2;
  static constexpr int HK_D_PAD_ALPHA = 3;
  // Marks where the choices begin and so equals the first of them, `HK_D_PAD_SIZE`. Subtracting it
  // from a choice's row gives its DC_KIND number: row 8, `HK_D_FCM`, becomes 4, `DC_KIND_FCM`.
  // Both groups must keep the same order.
  static constexpr int HK_D_CONFIG_BUTTON = 4;
  static constexpr int HK_D_PAD_SIZE = 4;
  static constexpr int HK_D_FPS_MODE = 5;
  static constexpr int HK_D_CHANGE_DIR = 6;
  static constexpr int HK_D_BATTLE_TALK = 7;
  static constexpr int HK_D_FCM = 8;
  static constexpr int HK_D_HK = 9;

  // The rows of choices, counted by themselves
  static constexpr int DC_KIND_PAD_SIZE = 0;
  static constexpr int DC_KIND_FPS_MODE = 1;
  static constexpr int DC_KIND_CHANGE_DIR = 2;
  static constexpr int DC_KIND_BT_TALK = 3;
  static constexpr int DC_KIND_FCM = 4;
  static constexpr int DC_KIND_HK = 5;
  // One more than the last kind, so it has to grow when a kind is added.
  static constexpr int DC_KIND_COUNT = 6;

  // The settings page
  static constexpr const char* VERSION_PATH = "Window/Version/Text";
  static constexpr const char* CHECK_TITLE_PATH = "CheckTitleBack";
  static constexpr const char* LANGUAGE_SELECT_PATH = "LanguageSelect";
  // Paths below a node repeat its whole path, so renaming `LanguageSelect` means changing all
  // three of these constants.
  static constexpr const char* LANGUAGE_CHECK_PATH = "LanguageSelect/CheckWindow";
  static constexpr const char* LANGUAGE_CHECK_TEXT_PATH = "LanguageSelect/CheckWindow/Window/Text";

  // The detailed settings
  static constexpr const char* DC_SCROLL_VIEW_PATH = "Window/ScrollView";
  // The four slider paths below begin with this same path and must change along with it.
  static constexpr const char* DC_CONTENT_PATH = "Window/ScrollView/Viewport/Content";
  static constexpr const char* CONFIG_BGM_SLIDER_PATH = "Window/ScrollView/Viewport/Content/BgmVol/Slider";
  static constexpr const char* CONFIG_SE_SLIDER_PATH = "Window/ScrollView/Viewport/Content/SeVol/Slider";
  static constexpr const char* DC_MAP_ALPHA = "Window/ScrollView/Viewport/Content/MapAlpha/Slider";
  static constexpr const char* DC_PAD_ALPHA = "Window/ScrollView/Viewport/Content/PadAlpha/Slider";

  // Help
  static constexpr const char* HELP_PERMIT_PATH = "Window/Content/HelpSelPermit";
  static constexpr const char* HELP_FIELD_CAMERA = "camera_text";
};

}  // namespace vellmoor
