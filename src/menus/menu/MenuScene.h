// The in-game menu: a scene of pages, one for each turn number.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/scene/BaseScene.h"
#include "framework/ui/eUIKind.h"

namespace vellmoor {

class DirectionAnimation;
class DirectionAnimationSet;
class Image;
class ScrollWeaponList;
class Slider;
class Text;

class MenuScene : public BaseScene {
 public:
  static constexpr int EX_INT_LEN = 18, EX_FLOAT_LEN = 2, EX_STR_LEN = 0, EX_IS_LEN = 9;
  enum IntSlot {
    I_TURN_STATE,
    I_NOW_CH,  ///< The chapter on show.
    I_EQUIP_CHAR_ID,
    I_STATUS_ANIM_INDEX,  ///< The status page's place in `AnimCharList`.
    I_EQUIP_ANIM_INDEX,
    I_EQUIP_ANIM_CHAR_ID,  ///< The party slot being equipped.
    I_EQUIP_LIST_ID,
    I_SKILL_LIST_ID,
    I_SKILL_LIST_CHARA_ID,
    I_SKILL_LIST_CHARA_NUM,
    I_SINGLE_REC_VALUE,
    I_CHANGE_SCENE_KIND,
    I_NOW_PROGRESS_CH,  ///< The chapter that the story has reached.
    I_HELP_PAGE,
    I_ARROW_ANIM_COUNT,
    I_PREV_STAR,  ///< As last shown; -1 forces a refresh.
    I_PREV_PLAY_TIME,
    I_LANGUAGE_INDEX,
  };
  /// Moments on the real clock.
  enum FloatSlot { F_ARROW_ANIM, F_MAIL_WAIT_TIME };
  enum FlagSlot {
    IS_CHANGE_FIELD,
    IS_LOADING,
    IS_EQ_AT,  ///< The weapon is being changed, not the armour.
    IS_CHANGE_TITLE,
    IS_EQUIP_CHECK_BACK,
    IS_CHECK_TITLE,
    IS_VERSION_TYPE,  ///< The version line shows when the game was built.
    IS_LANGUAGE_SEL,
    IS_LANGUAGE_CHANGE,
  };

  MenuScene() : BaseScene(eSceneKind::Menu) {}

  /// "hh:mm:ss".
  static std::string FormatPlayTime(int seconds);
  /// "Evasion + 5". `kind` is a GDH::AB_ constant.
  static std::string GetEquipEffectString(int kind, int value);

  /// Fills the top page. The field calls it once the menu has loaded, and then hands over the party's animations.
  void UIInitSetting();
  /// Appends the next party member's walk. The menu keeps its own copy.
  void SetAnimationList(const DirectionAnimation& animation);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Walk {
    std::shared_ptr<const DirectionAnimationSet> set;
    int animationIndex = 0;
    float steps = 0;
  };
  using ImageList = std::vector<Ref<Image>>;

  // The frame, the portraits and the way out (MenuScene.cpp)
  void RunTurn();
  void ChangePage(int turn, eUIKind from, eUIKind to);
  int AddImageList();
  void ShowPartyPortraits(const Node& row);
  void AddPortrait(Image& image, int partySlot, int list);
  void UpdateAnimList();
  SpritePtr GetAnimSprite(int index) const;
  bool IsCheckSceneChange();
  /// The loading job that leaves the menu, which it outlives.
  static Steps<float> ChangeScene(int kind);
  static bool IsCheckSceneChangeEnd(int kind);

  // The top page (MenuSceneTop.cpp)
  void TurnTop();
  static void SwitchTopArea();
  static void FocusTopButton(int index);
  void UIPlayerSpaceSetting();
  static void UIPlayerSpaceSettingHP();
  static void UITopButtonState(bool isUse);
  void SetPlayTime();
  void SetStar();
  static std::string GetLevelText(int character);
  static void ShowPartyHp(const Node& page, const char* labelPath, const char* gaugePath);

  // The chapter review (MenuSceneChapters.cpp)
  void UIChapterSpaceStting();
  void UIChapterDataSetting(int chapter);
  void ListChapterEntries(int chapter);
  float AddChapterEntry(int row, float top);
  bool ReadChapterKeys();

  // Recovery (MenuSceneRecovery.cpp)
  void ChangeTopToRecovary();
  void TurnRecovary();
  void UIRecovarySetting();
  static void UIRecovarySettingHp();
  void UIRecovaryButtonState(int count, bool isHp);
  static void UIRecovaryButtonState(Node& button, bool isUse, bool isHp);
  static void SetRecovaryItemCount(int count);
  void RecoverWithItems(int hitPoints, int cost);
  void OfferRecoveryForStars();
  void RecovaryProc(int spent);
  void ChangeRecovaryToTop();
  static int GetRecovaryItem();
  static void SetRecovaryItem(int add);
  static SpritePtr GetRecovaryItemSprite();

  // Status and skills (MenuSceneStatus.cpp)
  void ChangeTopToStatus();
  void TurnStatus();
  void ChangeStatusToTop();
  void ChangeStatusToEquip(int member, bool isWeapon);
  void ChangeStatusToSkill(int member);
  void TurnSkillList();
  void UIStatusSetting(eUIKind panel, int partySlot = -1, int character = -1);
  void UIStatusSetting(eUIKind panel, int row, int partySlot, int character);
  void ShowWornItem(Node& button, int item) const;
  static bool IsCheckEquipItem(int kind, int character);
  static SpritePtr GetWeaponSprite(int item);

  // Equipment (MenuSceneEquipment.cpp)
  void TurnEquip();
  void UIEquipSetting();
  void UIEquipEffText(int item, const char* path) const;
  void EquipListSelect(int newID, int oldID);
  void EquipStatusChangeText();
  void ShowStatusChange(const char* path, int change) const;
  void ShowArrowFrame(int frame);
  void ArrowAnimation();
  void UIEquipRelease();
  void ChangeEquipToStatus();
  int WornItem() const;

  // Help (MenuSceneHelp.cpp)
  void ChangeConfigToHelp();
  void TurnHelpSelect();
  void TurnHelpPage();
  void LoadHelpPage();

  // Settings (MenuSceneSettings.cpp)
  void ChangeTopToConfig();
  void TurnConfig();
  void TurnTitleBackCheck();
  void TurnLanguageSelect();
  void TurnLanguageCheck();
  void ShowLanguageSelect(bool isShown);
  void ShowLanguageCheck(bool isShown);
  void AfterLanguageChange();
  void ChangeConfigToTop();
  void AskTitleBack();
  void SendMail();
  static void SaveSettings();
  void SetVersion();
  static void FocusConfigRow(int row);

  // Detailed settings (MenuSceneDetails.cpp)
  void ChangeDeepConfig();
  void TurnDeepConfig();
  void TurnDeepConfigRows();
  void TurnDeepConfigOpenRow();
  void OpenDeepConfigRow(bool isOpen);
  void ChangeDeepConfigToConfig();
  void ApplyDeepConfig(int kind, int choice);
  void SetButtonLight(int kind, int choice);
  const ImageList* GetDeepConfigButtonImg(int kind) const;
  static int GetDeepConfigSelNumber(int kind);
  static float DCContentSize();
  static void ScrollToFocusedRow();

  // Tuning and parts, from the scene file.
  std::string NonEquipText = "――――――――";
  std::string NonEquipValueText = "――";
  float ArrowAnimSpeed = 0.2f;
  Color ChapterNowColor{0, 1, 0, 1};
  int RecovarySingleItemCount = 1;
  /// Percent of the maximum hit points.
  int RecovarySingleRate = 20;
  int RecovaryAllItemCount = 5;
  int RecovaryHeroCount = 1;
  Color ButtonSelectLight{0.5f, 0.5f, 0.5f, 1};
  Color ButtonOtherLight{0.35f, 0.35f, 0.35f, 1};
  float SendMailButonWait = 0.3f;
  Ref<Text> PlayTimeText;
  std::array<SpritePtr, 10> StoryNumberSprite;
  Color EquipUpColor, EquipUpEdgeColor, EquipDownColor, EquipDownEdgeColor;
  std::vector<SpritePtr> ArrowSprite;
  Template ChapterEntryTemplate;
  float ChapterMarginH = 0;
  std::vector<Template> HelpPageContent;
  ImageList PadSizeButtonImg, FPSModeButtonImg, DirTimeButtonImg, TalkTimeButtonImg, FCMButtonImg, HKButtonImg;

  /// The party's walks, by party slot.
  std::vector<Walk> AnimList;
  /// Each page's portraits, by party slot.
  std::vector<ImageList> AnimCharList;

  // Parts that are worked on in every frame, looked up when their page opens.
  Ref<Node> HelpContent, chapterList;
  Ref<Image> arrowImage;
  Ref<ScrollWeaponList> equipList;
  std::array<Ref<Slider>, 4> sliders;
};

}  // namespace vellmoor
