// The menu's frame, the portraits that its pages share, and the way out of it.
#include "menus/menu/MenuScene.h"

#include "debug/DebugController.h"
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/effects/EffectManager.h"
#include "framework/scene/BSH.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/textures/OriginalTexture.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/title/TitleScene.h"

namespace vellmoor {

using namespace menus;

namespace {

/// Drops everything of the game in progress, leaving the title with what the save files hold.
void ArriveAtTitle() {
  Data().SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
  SceneChangeDataHold::Instance()->AllDataClear();
  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_ALL);
  // The scene is used without a null test. ChangeScene() gets here only after
  // IsCheckSceneChangeEnd() has found it.
  SceneManager::Instance()->GetScene<TitleScene>(eSceneKind::Title)->LoadAfterInitSetting(true);
  GEvent::Instance()->DeleteAllEventer();
}

}  // namespace

void MenuScene::Describe(Fields& fields) {
  fields("NonEquipText", NonEquipText);
  fields("NonEquipValueText", NonEquipValueText);
  fields("ArrowAnimSpeed", ArrowAnimSpeed);
  fields("ChapterNowColor", ChapterNowColor);
  fields("RecovarySingleItemCount", RecovarySingleItemCount);
  fields("RecovarySingleRate", RecovarySingleRate);
  fields("RecovaryAllItemCount", RecovaryAllItemCount);
  fields("RecovaryHeroCount", RecovaryHeroCount);
  fields("ButtonSelectLight", ButtonSelectLight);
  fields("ButtonOtherLight", ButtonOtherLight);
  fields("SendMailButonWait", SendMailButonWait);
  fields("PlayTimeText", PlayTimeText);
  fields("StoryNumberSprite", StoryNumberSprite);
  fields("EquipUpColor", EquipUpColor);
  fields("EquipUpEdgeColor", EquipUpEdgeColor);
  fields("EquipDownColor", EquipDownColor);
  fields("EquipDownEdgeColor", EquipDownEdgeColor);
  fields("ArrowSprite", ArrowSprite);
  fields("ChapterEntryTemplate", ChapterEntryTemplate);
  fields("ChapterMarginH", ChapterMarginH);
  fields("HelpPageContent", HelpPageContent);
  fields("PadSizeButtonImg", PadSizeButtonImg);
  fields("FPSModeButtonImg", FPSModeButtonImg);
  fields("DirTimeButtonImg", DirTimeButtonImg);
  fields("TalkTimeButtonImg", TalkTimeButtonImg);
  fields("FCMButtonImg", FCMButtonImg);
  fields("HKButtonImg", HKButtonImg);
}

void MenuScene::OnCreate() {
  Init();
  // Takes the lengths of the extra arrays, so it comes before the first write to `exData`.
  InitEx(EX_INT_LEN, EX_FLOAT_LEN, EX_STR_LEN, EX_IS_LEN);
  exData[I_TURN_STATE] = MSH::TURN_TOP;
}

void MenuScene::UIInitSetting() {
  // Comes before the pages are set up, because ShowPartyPortraits() reads `BattlePartyLength` to
  // tell occupied slots from empty ones.
  Data().SetBattlePartyLength();
  UIPlayerSpaceSetting();
  UIChapterSpaceStting();
  SetRecovaryItemCount(GetRecovaryItem());
  // Both lists start empty and only their indices are kept, so portraits can be added to them
  // later. UpdateAnimList() treats the second one specially.
  exData[I_STATUS_ANIM_INDEX] = AddImageList();
  exData[I_EQUIP_ANIM_INDEX] = AddImageList();
  FocusTopButton(MSH::HK_TOP_BUTTON_REC);
}

void MenuScene::OnFrame() {
  if (IsSceneChange()) return;
  // The result is ignored: the frame in which leaving begins still runs the steps below, unless
  // one of their own tests stops it.
  IsCheckSceneChange();
  OnSceneChangeAfter();
  if (DebugController::Instance()->IsDebugProc || !UpdateBefore()) return;
  UpdateAnimList();
  // Portraits keep walking while a key group is waiting to be set, but no page acts on input until
  // it is in place.
  if (!Keys().IsGroupSetWaiting()) RunTurn();
}

void MenuScene::RunTurn() {
  // There is no default case, so an unknown state does nothing.
  switch (exData[I_TURN_STATE]) {
    case MSH::TURN_TOP: return TurnTop();
    case MSH::TURN_CONFIG: return TurnConfig();
    case MSH::TURN_RECOVARY: return TurnRecovary();
    case MSH::TURN_STATUS: return TurnStatus();
    case MSH::TURN_EQUIP: return TurnEquip();
    case MSH::TURN_SKILL: return TurnSkillList();
    case MSH::TURN_HELP_SELECT: return TurnHelpSelect();
    case MSH::TURN_HELP_PAGE: return TurnHelpPage();
    case MSH::TURN_DEEP_CONFIG: return TurnDeepConfig();
  }
}

void MenuScene::ChangePage(int turn, eUIKind from, eUIKind to) {
  exData[I_TURN_STATE] = turn;
  // The new page is switched on before the old one is switched off. Passing the same page for both
  // would therefore leave it off.
  Ui().SetUIActive(to, true);
  Ui().SetUIActive(from, false);
}

// --- Portraits ---

void MenuScene::SetAnimationList(const DirectionAnimation& animation) {
  // The position in `AnimList` is later used as the party slot, so animations have to be added in
  // slot order, starting with slot 0.
  AnimList.push_back({animation.set, animation.animationIndex});
}

int MenuScene::AddImageList() {
  AnimCharList.emplace_back();
  // Lists are only appended here, so adding another leaves earlier indices valid.
  return static_cast<int>(AnimCharList.size()) - 1;
}

void MenuScene::AddPortrait(Image& image, int partySlot, int list) {
  image.sprite = OriginalTexture::Instance()->PartySprite.at(partySlot);
  // Outside the equipment list, UpdateAnimList() picks the walk by position in this list and not
  // by `partySlot`. Portraits therefore have to be added from slot 0 upward without gaps.
  AnimCharList[list].emplace_back(&image);
}

void MenuScene::ShowPartyPortraits(const Node& row) {
  const int list = AddImageList();
  for (int slot = 0; slot < SDH::SD_PARTY_DATA_SIZE; ++slot) {
    Image& image = Part<Image>(row, "Player" + std::to_string(slot + 1));
    // Occupied slots are the first ones, which keeps list position and slot equal. With a party of
    // two, slots 0 and 1 are opaque and animated, while the rest turn transparent and join no
    // list.
    const bool isOccupied = slot < Data().BattlePartyLength;
    image.color = Color::White().WithAlpha(isOccupied ? 1 : 0);
    if (isOccupied) AddPortrait(image, slot, list);
  }
}

void MenuScene::UpdateAnimList() {
  for (Walk& walk : AnimList) {
    // Steps are fractional and scaled by frame time, so the pace does not depend on the frame
    // rate: at 8 fps, a quarter of a second adds 2 steps.
    if (walk.set) walk.steps += Time::Delta() * walk.set->fps;
  }
  for (int list = 0; list < std::ssize(AnimCharList); ++list) {
    const bool isEquipPage = list == exData[I_EQUIP_ANIM_INDEX];
    for (int slot = 0; slot < std::ssize(AnimCharList[list]); ++slot) {
      // Images in the equipment list all follow the one character chosen there; in the other
      // lists, each follows its own slot.
      const SpritePtr sprite = GetAnimSprite(isEquipPage ? exData[I_EQUIP_ANIM_CHAR_ID] : slot);
      // Without a walk for that index, the sprite set by AddPortrait() stays.
      if (sprite) AnimCharList[list][slot]->sprite = sprite;
    }
  }
}

SpritePtr MenuScene::GetAnimSprite(int index) const {
  if (!MasterTables::HasRow(AnimList, index) || !AnimList[index].set) return nullptr;
  const Walk& walk = AnimList[index];
  return walk.set->GetSprite(walk.animationIndex, DirectionAnimationSet::kDown, ToInt(walk.steps));
}

// --- Leaving ---

bool MenuScene::IsCheckSceneChange() {
  if (!isEx[IS_CHANGE_FIELD] && !isEx[IS_CHANGE_TITLE]) return false;
  // If both flags are set, the field wins.
  const int kind = isEx[IS_CHANGE_FIELD] ? BSH::CHANGE_SCENE_FIELD : BSH::CHANGE_SCENE_TITLE;
  exData[I_CHANGE_SCENE_KIND] = kind;
  // The flags stay set while loading, so later calls stop here; the save and the load start only
  // once.
  if (isEx[IS_LOADING]) return true;

  // Saving comes before the load starts, while the progress is still there: ArriveAtTitle() later
  // drops it.
  Data().ProcAutoSave(kind == BSH::CHANGE_SCENE_TITLE ? GDH::AT_SAVE_TITLE_BACK : GDH::AT_SAVE_CHANGE_MENU);
  // The way to the title does not pass the settings page's Back button, which would have saved them.
  if (kind == BSH::CHANGE_SCENE_TITLE) SaveSettings();
  isEx[IS_LOADING] = true;
  Ui().EventSystemDisable();
  LoadingManager& loading = *LoadingManager::Instance();
  loading.InitAction(true, false);
  // `kind` is captured by value because the action can run after this function has returned.
  loading.SetAction([kind] { return ChangeScene(kind); }, 1);
  loading.LoadStart();
  return true;
}

Steps<float> MenuScene::ChangeScene(int kind) {
  const bool isTitle = kind == BSH::CHANGE_SCENE_TITLE;
  Keys().InitGroup();
  // Raised before the load starts and lowered only as the last step, so it also covers the
  // hand-over of data to the new scene.
  SceneChangeManager::Instance()->IsNowSceneChange = true;
  auto load = SceneChangeManager::ChangeSceneAsync_2(isTitle ? eSceneName::TitleScene : eSceneName::FieldScene);
  while (load.Next()) co_yield load.Current();
  // The load counts as done here, but the new scene may not be registered yet. The loop that
  // follows yields without a fraction until it is.
  ++LoadingManager::Instance()->NowProcCount;
  while (!IsCheckSceneChangeEnd(kind)) co_yield LoadingManager::NO_FRACTION;

  if (isTitle) {
    ArriveAtTitle();
  } else {
    // Current() is used without a null test, which relies on the wait above having found the field
    // scene.
    FieldScene::Current()->HoldDataAllPrev(BSH::CHANGE_SCENE_MENU);
  }
  SceneChangeManager::Instance()->IsNowSceneChange = false;
}

bool MenuScene::IsCheckSceneChangeEnd(int kind) {
  // The pointer becomes the answer: true once the scene manager knows the target scene.
  return SceneManager::Instance()->GetScene(kind == BSH::CHANGE_SCENE_TITLE ? eSceneKind::Title : eSceneKind::Field);
}

}  // namespace vellmoor
