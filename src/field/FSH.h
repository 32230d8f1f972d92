/*
 * Holds compile-time constants for the field scene and has no state or behaviour. The turn numbers
 * steer FieldScene::DispatchTurn, and the strings are script names, labels, display text and
 * slash-separated widget paths. The compiler cannot check a path against the widgets, so a renamed
 * widget needs its string changed here as well.
 */
#pragma once

namespace vellmoor {

/// Constants of the field scene: turn numbers and the paths of the widgets it fills.
struct FSH {
  static constexpr int MAP_ID_INIT = 2;

  // The turn numbers are the values of exData[I_TURN_STATE]. A new one needs its own case in
  // FieldScene::DispatchTurn, which does nothing for a number it does not know.
  static constexpr int TURN_FIELD = 0;
  static constexpr int TURN_ITEM = 1;
  static constexpr int TURN_SHOP = 2;
  static constexpr int TURN_BIG_MAP = 3;
  static constexpr int TURN_REVIEW = 4;

  static constexpr int HK_SHOP_COUNT = 0;
  static constexpr int HK_SHOP_CONFIRM = 1;
  static constexpr int SHOP_INIT_COUNT = 1;
  static constexpr int SHOP_MIN_COUNT = 1;

  static constexpr const char* MAP_CHARA_FILE = "ev_map_c";
  static constexpr const char* MAP_EVENTER_FILE = "ev_map_e";
  // Paired with the map's START_LABEL in FieldScene::IsCheckStartEvent; while that script plays,
  // the field's own frame is held back.
  static constexpr const char* MAP_START_EVENT_FILE = "ev_map_s";
  static constexpr const char* ENCOUNT_LIST_LABEL = "ENCOUNT_LIST_DATA";
  static constexpr const char* ENCOUNT_TABLE_LABEL = "ENCOUNT_TABLE_DATA";

  static constexpr int GUIDE_MES_FONT_SIZE = 36;
  // The star is not ASCII, so the encoding of the source matters here, and the space at the end is
  // part of the text.
  static constexpr const char* STAR_TIMER_GET_TEXT = "★ + ";

  static constexpr const char* FIELD_CHAPTER_PATH = "Chapter";
  static constexpr const char* FIELD_MINIMAP_PATH = "MiniMap";
  static constexpr const char* SHOP_CHECK_PATH = "Check";
  // Repeats SHOP_CHECK_PATH as its first step, as the next two do; if that widget is renamed, all
  // four strings have to change together.
  static constexpr const char* SHOP_CHECK_ITEM_NAME_PATH = "Check/Item/Name";
  static constexpr const char* SHOP_CHECK_ITEM_IMAGE_PATH = "Check/Item/Image";
  static constexpr const char* SHOP_CHECK_COUNT_PATH = "Check/Count/Number";
  static constexpr const char* SHOP_BUTTON_PATH = "Button";
  static constexpr const char* SHOP_SCROLL_PATH = "ScrollView";
  static constexpr const char* SHOP_SCROLL_CONTENT_PATH = "ScrollView/Content";
  static constexpr const char* SHOP_SCROLL_BAR_PATH = "ScrollView/Scrollbar";
  // The space in "Sliding Area" belongs to the widget's name and must stay.
  static constexpr const char* SHOP_SCROLL_HANDLE_PATH = "ScrollView/Scrollbar/Sliding Area/Handle";
  static constexpr const char* SHOP_HAVE_GOLD_PATH = "Frame/Gold";
  static constexpr const char* SHOP_HAVE_GOLD_PATH_2 = "Frame/Text";
  // REVIEW_WINDOW_PATH holds the same text, so the string alone does not tell the two windows
  // apart.
  static constexpr const char* SHOP_WINDOW_PATH = "Window";
  static constexpr const char* SHOP_WINDOW_NAME_PATH = "Window/Name";
  static constexpr const char* SHOP_WINDOW_TEXT_PATH = "Window/Text";
  static constexpr const char* SHOP_WINDOW_HAVE_PATH = "Window/Have";
  static constexpr const char* SHOP_WINDOW_COUNT_PATH = "Window/Count";
  static constexpr const char* FRONT_CHECK_BUTTON_PATH = "FrontCheckButton";
  static constexpr const char* PAD_CHANGE_BUTTON_PATH = "PadChangeButton";
  static constexpr const char* GUIDE_BUTTON_PATH = "GuideButton";
  static constexpr const char* ITEM_BUTOTN_PATH = "ItemButton/Item";
  static constexpr const char* MENU_BUTTON_PATH = "ItemMenu";
  static constexpr const char* CHAPTER_SCROLL_TEXT_PATH = "Window/Down/ScrollText";
  static constexpr const char* CHAPTER_TEXT_PATH = "Window/Up/Chapter";
  static constexpr const char* CHAPTER_GAUGE_PATH = "Window/Up/GaugeBack/GaugeFront";
  // Written with a small m, unlike the "MiniMap" of FIELD_MINIMAP_PATH and of the paths below; as
  // strings these are different names.
  static constexpr const char* MINIMAP_SPRITE_PATH = "Minimap";
  static constexpr const char* MINIMAP_PATH = "Frame/Mask/MiniMap";
  static constexpr const char* MINIMAP_PLAYER_PATH = "Frame/Mask/MiniMap/Player";
  static constexpr const char* MINIMAP_TOP_FRAME_PATH = "TopFrame";
  static constexpr const char* WORLD_GET_ITEM_PATH = "GetItem";
  static constexpr const char* STAR_TIMER_PATH = "TimerIcon";
  static constexpr const char* STAR_SECOND_PATH = "TimerIcon/SecondIcon";
  static constexpr const char* STAR_COUNT_PATH = "StarCount/Text";
  // Ends in a slash, unlike the other paths here, so a name can be appended as it is.
  static constexpr const char* MAP_DATA_PATH = "MapData/";
  static constexpr const char* SHADOW_PATH = "Sprite/Shadow";
  static constexpr const char* REVIEW_WINDOW_PATH = "Window";
  static constexpr const char* REVIEW_WINDOW_IOS_PATH = "WindowiOS";
  // Lies below REVIEW_WINDOW_IOS_PATH, not below the plain review window.
  static constexpr const char* REVIEW_WINDOW_IOS_BUTTON_PATH = "WindowiOS/ButtonSpace";
  static constexpr const char* REVIEW_TITLE_PATH = "CheckWindow";
};

}  // namespace vellmoor
