#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "field/FSH.h"
#include "field/guide/AStar.h"
#include "field/maps/MapUnits.h"
#include "framework/scene/BaseScene.h"
#include "framework/ui/eButtonUniquType.h"
#include "gamestate/constants/eTileSetKind.h"

namespace vellmoor {

class Button;
class GEvent;
class Image;
class MapData;
class MinimapController;
class ScrollShopList;
class SpriteRenderer;
class TileMap;
class TileSetData;
class VirtualPadController;
class WorldSpaceUI;
struct MapLoadData;

/// The scene in which the party walks the maps. Its body is split by topic, as the headings below say.
class FieldScene : public BaseScene {
 public:
  static constexpr int EX_INT_LEN = 19, EX_FLOAT_LEN = 4, EX_STR_LEN = 0, EX_IS_LEN = 23;

  // Slots of exData
  static constexpr int I_SHOP_CH_COUNT = 0;
  static constexpr int I_SHOP_CH_GOLD = 1;
  static constexpr int I_SHOP_CH_ID = 2;
  static constexpr int I_SHOP_CH_MIN = 3;
  static constexpr int I_SHOP_CH_MAX = 4;
  static constexpr int I_SHOP_KIND = 5;
  static constexpr int I_CHANGE_MAP_ID = 7;
  static constexpr int I_CHANGE_MAP_X = 8;
  static constexpr int I_CHANGE_MAP_Y = 9;
  static constexpr int I_CHANGE_MAP_DIR = 10;
  static constexpr int I_TURN_STATE = 11;
  static constexpr int I_CHANGE_SCENE_KIND = 12;
  static constexpr int I_CHAPTER_B_ID = 13;
  static constexpr int I_CHAPTER_S_ID = 14;
  static constexpr int I_PREV_GUIDE_X = 15;
  static constexpr int I_PREV_GUIDE_Y = 16;
  static constexpr int I_ITEM_LIST_ID = 17;
  static constexpr int I_TIMER_FLASH_SIGN = 18;
  // Slots of exDataf
  static constexpr int F_MAP_CHANGE_AFTER_WAIT = 0;
  static constexpr int F_GUIDE_EFF_TIME = 1;
  static constexpr int F_TIMER_FLASH_TIME = 2;
  static constexpr int F_MENU_BUTTON_FAD = 3;
  // Slots of isEx
  static constexpr int IS_SHOP = 0;
  static constexpr int IS_SHOP_BUY = 1;
  static constexpr int IS_SHOP_CHECK = 2;
  static constexpr int IS_ENCOUNT = 3;
  static constexpr int IS_MENU = 4;
  static constexpr int IS_LOADING = 5;
  static constexpr int IS_MAP_LOADING = 6;
  static constexpr int IS_MAP_CHANGE_AFTER = 7;
  static constexpr int IS_ITEM_LIST = 8;
  static constexpr int IS_PAD_ZERO = 9;
  static constexpr int IS_BIG_MAP = 10;
  static constexpr int IS_GUIDE_CREATE = 11;
  static constexpr int IS_ASTAR_RUN = 12;
  static constexpr int IS_GUIDE = 13;
  static constexpr int IS_NOW_START_EV = 14;
  static constexpr int IS_TITLE = 15;
  static constexpr int IS_PAD_WAIT = 16;
  static constexpr int IS_REVIEW = 17;
  static constexpr int IS_HRP_PROC_PREV = 18;
  static constexpr int IS_TIMER_FLASH = 19;
  static constexpr int IS_TITLE_BACK_UI = 20;
  static constexpr int IS_REVIEW_TITLE_BACK = 21;
  static constexpr int IS_MAP_MAIN_EVENT_END = 22;

  /// The extra depth of characters and panels that are drawn under the others.
  static constexpr float UNDER_Z = 0.6f;
  /// The arguments of `OnShop`.
  static constexpr int SHOP_BUY = 0, SHOP_SELL = 1;

  FieldScene() : BaseScene(eSceneKind::Field) {}

  /// The registered field scene; null while another scene runs.
  static FieldScene* Current();

  // The frame (FieldScene.cpp)
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;

  void SetPadZero(bool isActive) { isEx[IS_PAD_ZERO] = isActive; }
  /// The battle begins with the next frame.
  void SetEncount(bool isEncount, bool isEvent);
  /// The display and the pad stay hidden from a map's load until its scripts say that the main event has ended.
  void SetMapMainEventEnd(bool isEnd);
  /// Puts the follower of a new party member on the leader.
  void AddParty(int id);
  /// A script, a fade or the settling after a map load has the screen, and the player's presses do not count.
  bool IsCheckCanselProc();
  bool IsCheckMapChangeAfter(bool isFixed);
  static Vec3 GetMapNumberPosition(int x, int y, float z) { return ChipCenter({x, y}, z); }
  Chip PlayerChip() const { return ChipOf(mainPlayer->position); }
  int GetPlayerMapNumberX() const { return PlayerChip().x; }
  int GetPlayerMapNumberY() const { return PlayerChip().y; }

  // The pad (scene/FieldSceneInput.cpp)
  void InitPad();
  void ChangePad(bool isFixed);

  // Changing maps (maps/FieldSceneMapChange.cpp)
  /// To the map's own start chip.
  void SetMapChange(int mapID);
  /// An unknown map is logged and refused.
  void SetMapChange(int mapID, int x, int y, int dir);
  /// Loads and fills a map. `isInit` is for a game's first map, which also creates the party.
  Steps<float> LoadingMapData(int mapID, bool isInit);
  void TileSetChange(eTileSetKind kind);
  /// From a script's direction (up, down, right, left) to the facing of an animation set.
  static int ConverteAnimDir(int dir);

  // The lists of what stands on a map, each read from the running script (maps/FieldSceneMapRecords.cpp)
  void LoadingCharaData(GEvent& evt);
  void LoadingEventData(GEvent& evt);
  void LoadTreasureData(GEvent& evt);
  void LoadFieldItemData(GEvent& evt);
  void LoadGateData(GEvent& evt);
  void LoadPanelGroupData(GEvent& evt);
  void LoadPanelData(GEvent& evt);

  // Leaving and returning (scene/FieldSceneChange.cpp)
  /// Stores the party's pictures for the battle, the menu and the results window.
  void SetPartySprite();
  /// Takes back what the last field parked. `scene` is the BSH::CHANGE_SCENE_* that the game returns from.
  void HoldDataAllPrev(int scene);

  // The route guide (guide/FieldSceneGuide.cpp)
  /// The current goal lies on this map.
  bool IsCheckUseGuide() const;
  void RunCreateGuide(bool isSysMes);
  void DeleteGuide();

  // The two maps (display/FieldSceneMaps.cpp)
  MinimapController* MinimapCtrl();
  void SetMiniMap();

  // The display (display/FieldSceneDisplay.cpp)
  void SetStartCountText();
  void SetItemButton();
  /// Fills the chapter banner of the field (`isMin`) or of the big map.
  void SetChapter(bool isMin);
  void ChapterUpdate(bool isAutoSave);
  /// The story has moved on since the banner was last filled.
  bool IsCehckUpdateChapter() const;
  WorldSpaceUI* GetItemText();

  // The end of the game (scene/FieldSceneReview.cpp)
  void SceneChangeTitle();

  // The shop (shop/FieldSceneShop.cpp)
  /// The buy kinds, 1 to 32, that the shop offers from now on.
  void SetShopKind(const std::vector<int>& kinds);
  void OnShop(int buy);
  void OffShop();

  // Set by the scene file
  Ref<TileMap> mapData;
  std::shared_ptr<const TileSetData> tileSetSC;
  std::shared_ptr<const MapData> MapDataSC;
  Ref<Node> mainPlayer, subPlayerParent, npcParent, eventerParent, encParent, guideParent;
  Template subPlayerTemplate, npcTemplate, treasureTemplate, fieldItemTemplate, gateTemplate, panelTemplate;
  Template eventerTemplate, encountTabPre, encountDataPre, guideTemplate, emotionTemplate;
  Ref<VirtualPadController> padCtrl;
  float mapChangeAfterWait = 0.5f;
  bool IsItemCanSelect = false;

  Ref<Image> EncEffectImage;
  Color EncFlashColor{1, 1, 1, 0.5f};
  float EncFlashInTime = 0.05f, EncFlashOutTime = 0.05f, EncFlashWaitTime = 0.01f;
  Color EncFadeColor{0, 0, 0, 1};
  float EncFadeTime = 0.9f;

  float GuideEffectTime = 1;
  Curve GuideEffectCurve;
  std::array<SpritePtr, 2> PadChangeSprite;  ///< Free, fixed.
  float NonFixedPadLight = 0.8f;
  float DefaultMaxSizeW = 1088.5f, DefaultMaxSizeH = 557.1f, MapWindowSize = 20;
  Color TimerDefaultColor{0.5f, 0.5f, 0.5f, 1};
  Color TimerFlashMaxColor{0.62f, 0.62f, 0.62f, 1};
  Color TimerDisableColor{0.3f, 0.3f, 0.3f, 1};
  float TimerFlashSpeed = 0.65f;
  float MenuButtonFadeSpeed = 1, MenuButtonFadeMin = 0.5f;
  SpritePtr ItemSpriteNonSelect;

  /// Row by row, the chips that can be walked on.
  std::vector<bool> IsMapWalk;
  /// What is left of the guide's route, goal first, and the arrow on each of its chips (none on the goal).
  std::vector<AStar::sPoint> GuidePosList;
  std::vector<Ref<SpriteRenderer>> GuideList;
  std::vector<Ref<Node>> BigMapIconList;

 private:
  // FieldScene.cpp
  bool IsCheckUpdateProc(bool isFixed);
  bool IsCheckStartEvent();
  void YieldToEvent();
  void DispatchTurn(bool isEventPlaying);
  const MapLoadData& CurrentMap() const;
  void CreateFollower(int id, int partyNumber);
  static void DressAsMember(Node& character, int id);

  // scene/FieldSceneInput.cpp
  void TurnField(bool isEventPlaying);
  bool PressFieldButton(eButtonUniquType id);
  bool OpenItemList();
  void TurnItemList();
  void LeaveItemList();
  bool ProcTitleBackUI();
  void HideTitleBackUI();
  bool WaitsForFreshTouch();
  void SteerLeader(eButtonUniquType id);
  static void StopParty();

  // maps/FieldSceneMapChange.cpp
  void StartMapChange();
  static Steps<float> LoadMapChange(Ref<FieldScene> field);
  void BeginMapLoad(int mapID, bool isInit);
  void PlaceFirstParty();
  void PlaceParty(Chip chip, int dir);
  void PlaceLeader(Vec3 position, int facing);
  bool IsPassable(Chip chip) const;
  void PlayScript(const std::string& file, const std::string& label);
  void LoadImage();
  void SetMapChangeAfter();

  // maps/FieldSceneMapRecords.cpp
  void ReadCharacter(int id, GEvent& evt);
  void ReadEventer(GEvent& evt);

  // scene/FieldSceneChange.cpp
  bool IsCheckSceneChange();
  void BeginSceneChange(int target);
  Task EncountEffectFadeProc();
  void QueueSceneChange(bool showBar);
  /// Static, since it outlives the scene that it leaves.
  static Steps<float> ChangeScene(Ref<FieldScene> field);
  void ParkObjects();
  void RestoreLeader();
  void RestoreParkedChildren();
  void SceneChangeAfterProc(bool isMap);

  // guide/FieldSceneGuide.cpp
  void CreateMapWalkData();
  Chip GuideGoal() const;
  void ToggleGuide();
  void CreateGuide();
  void ProcGuide();
  void ProcGuidePosition();
  void ProcGuideEffect();
  void ShowGuideNotUse(bool isSysMes);
  void ShowGuideNotCreate();

  // display/FieldSceneMaps.cpp
  void OpenBigMap();
  void SetBigMap();
  void TurnBigMap();
  void CloseBigMap();
  void ReleaseBigMap();

  // display/FieldSceneDisplay.cpp
  void TimerSet();
  void TimerProc(bool isInit);
  void TimerFlashProc();
  void StartTimerFlash(int sign);
  void StarTimerSecondRotate(float angle);
  void StarTimerChangeColor(Color color);
  void MenuButtonSetState(bool isActive);
  void MenuButtonSetColor(float alpha);
  void MenuButtonSetFlash(bool isOn);
  void MenuButtonSetInteractable(bool isOn);

  // scene/FieldSceneReview.cpp
  void ReviewOn();
  void ReviewOff();
  void TurnReview() { ReviewProc(); }
  void ReviewProc();
  void ShowReviewPage(bool isConfirmation);
  static void ReviewWindowActive(bool isActive);

  // shop/FieldSceneShop.cpp
  void CreateShopList();
  void TurnShop() { ShopProc(); }
  void ShopProc();
  void ShopProcSelect();
  void ShopListSelect(int newID, int oldID);
  void ChooseShopItem(int id);
  void OpenShopCheck(int id, int maxCount);
  void ShopProcCheck();
  void SetShopCount(int count);
  void CloseShopDeal();
  void ChangeShopCheckToSelect();
  void ShowShopPage(bool isCheck);
  static void SetShopListActive(bool isActive);
  void CalcShopGold();
  void SetShopListText(int id, bool isCheck);
  void SetShopUserGold();
  int ShopUnitPrice(int id) const;
  ScrollShopList* ShopListContent();

  /// A script closed the item list, and the pad is to come back once the script lets go.
  bool isPadCanvasOwed = false;
  // Widgets that every frame touches, looked up once.
  Ref<Image> StarTimerImage, StarSecondImage;
  Ref<Button> MenuButton;
};

}  // namespace vellmoor
