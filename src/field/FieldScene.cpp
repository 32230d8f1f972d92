/*
 * Drives the field scene frame by frame and creates the party's followers. OnFrame is a chain of
 * gates: a load, a scene change, a start script, the settling after a map load, a fade or a
 * running script can each end the frame early, and only then do the characters move and the
 * current turn take input. The state sits in numbered slots of exData, exDataf and isEx, shared
 * with the scene's other topics, so OnCreate must size them before anything else uses them.
 * Several checks also change state, which makes their order matter.
 */
#include "field/FieldScene.h"

#include <algorithm>

#include "debug/DebugController.h"
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/GMessage.h"
#include "field/FieldSupport.h"
#include "field/characters/SubPlayerController.h"
#include "field/maps/MapData.h"
#include "field/maps/TileSetData.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/fade/FadeController.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/scene/SceneManager.h"

namespace vellmoor {

using namespace field_support;

namespace {

/// A fade cover thicker than this swallows the player's presses.
constexpr float kOpaqueCover = 0.1f;

// Can be null, in which case the two helpers below report no fade and no cover.
const FadeController* FadeCtrl() { return Ui().GetUI<FadeController>(eUIKind::Canvas_Fade); }

bool IsFadeRunning() {
  const FadeController* fade = FadeCtrl();
  return fade && fade->IsFadeRun;
}

bool IsScreenCovered() {
  const FadeController* fade = FadeCtrl();
  // A cover standing still counts only while it keeps touches off: at a FadeRane of 0.5 presses
  // are swallowed, at 0.05 they are not.
  return fade && (fade->IsFadeRun || (!fade->IsTouchEnable && fade->FadeRane > kOpaqueCover));
}

}  // namespace

FieldScene* FieldScene::Current() {
  const auto* scenes = SceneManager::Find();
  return scenes ? scenes->GetScene<FieldScene>(eSceneKind::Field) : nullptr;
}

void FieldScene::Describe(Fields& fields) {
  // The strings are the keys of the scene file. A member can be renamed freely, but its key has to
  // stay as the file has it.
  fields("mapData", mapData);
  fields("tileSetSC", tileSetSC);
  fields("MapDataSC", MapDataSC);
  fields("mainPlayer", mainPlayer);
  fields("subPlayerParent", subPlayerParent);
  fields("npcParent", npcParent);
  fields("eventerParent", eventerParent);
  fields("encParent", encParent);
  fields("guideParent", guideParent);
  fields("subPlayerTemplate", subPlayerTemplate);
  fields("npcTemplate", npcTemplate);
  fields("treasureTemplate", treasureTemplate);
  fields("fieldItemTemplate", fieldItemTemplate);
  fields("gateTemplate", gateTemplate);
  fields("panelTemplate", panelTemplate);
  fields("eventerTemplate", eventerTemplate);
  fields("encountTabPre", encountTabPre);
  fields("encountDataPre", encountDataPre);
  fields("guideTemplate", guideTemplate);
  fields("emotionTemplate", emotionTemplate);
  fields("padCtrl", padCtrl);
  fields("mapChangeAfterWait", mapChangeAfterWait);
  fields("IsItemCanSelect", IsItemCanSelect);
  fields("EncEffectImage", EncEffectImage);
  fields("EncFlashColor", EncFlashColor);
  fields("EncFlashInTime", EncFlashInTime);
  fields("EncFlashOutTime", EncFlashOutTime);
  fields("EncFlashWaitTime", EncFlashWaitTime);
  fields("EncFadeColor", EncFadeColor);
  fields("EncFadeTime", EncFadeTime);
  fields("GuideEffectTime", GuideEffectTime);
  fields("GuideEffectCurve", GuideEffectCurve);
  fields("PadChangeSprite", PadChangeSprite);
  fields("NonFixedPadLight", NonFixedPadLight);
  fields("DefaultMaxSizeW", DefaultMaxSizeW);
  fields("DefaultMaxSizeH", DefaultMaxSizeH);
  fields("MapWindowSize", MapWindowSize);
  fields("TimerDefaultColor", TimerDefaultColor);
  fields("TimerFlashMaxColor", TimerFlashMaxColor);
  fields("TimerDisableColor", TimerDisableColor);
  fields("TimerFlashSpeed", TimerFlashSpeed);
  fields("MenuButtonFadeSpeed", MenuButtonFadeSpeed);
  fields("MenuButtonFadeMin", MenuButtonFadeMin);
  fields("ItemSpriteNonSelect", ItemSpriteNonSelect);
}

void FieldScene::OnCreate() {
  Init();
  // The lengths must exceed the highest slot numbers in the header: the last int slot is 18 and
  // EX_INT_LEN is 19. A new slot means raising its length too.
  InitEx(EX_INT_LEN, EX_FLOAT_LEN, EX_STR_LEN, EX_IS_LEN);
  // -1 marks these slots as unset, where 0 could be taken for a real id or coordinate.
  for (int slot : {I_CHANGE_MAP_ID, I_CHANGE_MAP_X, I_CHANGE_MAP_Y, I_CHANGE_MAP_DIR, I_CHANGE_SCENE_KIND,
                   I_CHAPTER_B_ID, I_CHAPTER_S_ID}) {
    exData[slot] = -1;
  }
  exDataf[F_MAP_CHANGE_AFTER_WAIT] = -1;
  exDataf[F_MENU_BUTTON_FAD] = -1;
}

void FieldScene::OnFrame() {
  // This and the timer come before the gates, so they are called even in frames that a load or a
  // scene change cuts short.
  Data().UpdatePlayTime();
  TimerProc(false);
  if (!IsCheckUpdateProc(false)) return;
  if (IsCheckSceneChange()) {
    if (isEx[IS_ENCOUNT]) Characters().AllHideEventIcon();
    return;
  }

  UpdateBefore();
  // While the start script plays, the frame ends here, so neither the characters nor the turn are
  // updated.
  if (isEx[IS_NOW_START_EV] && IsCheckStartEvent()) {
    IsPlayAllEvent();
    return;
  }
  // Called here although the result is needed only further down, so the call is also made in
  // frames that the settling or a fade ends.
  const bool isBlocked = IsPlayAllEventNowPlaying();
  const bool isEventPlaying = IsEventPlaying();
  Characters().IsNonEncount = isEventPlaying;
  Data().IsAutoSaveNowEventSkip = isEventPlaying;
  MenuButtonSetState(!isEventPlaying);
  // In the frame in which the wait runs out, the check clears its flag but still returns true, so
  // the field resumes one frame later.
  if (IsCheckMapChangeAfter(false) || IsFadeRunning()) return;

  OnSceneChangeAfter();
  if (isBlocked || GMessage::Instance()->IsActive) {
    YieldToEvent();
    return;
  }
  // The debt is cleared even if the pad is not shown now; before the main event has ended it stays
  // hidden, and SetMapMainEventEnd(true) brings it back.
  if (std::exchange(isPadCanvasOwed, false) && isEx[IS_MAP_MAIN_EVENT_END]) Ui().SetUIActive(eUIKind::Canvas_Pad, true);

  Characters().DoUpdate();
  // The characters have moved by now; a waiting key group holds back only the turn and
  // UpdateAfter.
  if (Keys().IsGroupSetWaiting()) return;
  DispatchTurn(isEventPlaying);
  UpdateAfter();
}

void FieldScene::OnFixedStep() {
  if (IsCheckUpdateProc(true)) Characters().DoFixedUpdate();
}

bool FieldScene::IsCheckUpdateProc(bool isFixed) {
  if (IsSceneChange() || isEx[IS_MAP_LOADING] || DebugController::Instance()->IsDebugProc) return false;
  // The fixed step stops for the shop, the settling and a fade, whereas the frame goes on and only
  // drops the presses, because it has to keep those very states moving.
  if (isFixed) return !isEx[IS_SHOP] && !IsCheckMapChangeAfter(true) && !IsFadeRunning();
  if (IsCheckMapChangeAfter(true) || IsScreenCovered()) Ui().InitButton();
  return true;
}

bool FieldScene::IsCheckStartEvent() {
  if (Events().IsPlayingEventer(FSH::MAP_START_EVENT_FILE, CurrentMap().strData[MapLoadData::START_LABEL])) return true;
  // Once the script is over the flag goes off, and OnFrame does not ask again until it is set
  // anew.
  isEx[IS_NOW_START_EV] = false;
  return false;
}

/// A script or one of its windows has the player: only the eventers go on, and the field's own windows close.
void FieldScene::YieldToEvent() {
  padCtrl->EventSetting();
  Characters().DoUpdateEventNow();
  if (isEx[IS_GUIDE]) {
    isEx[IS_GUIDE] = false;
    DeleteGuide();
  }
  if (isEx[IS_BIG_MAP]) CloseBigMap();
  if (isEx[IS_ITEM_LIST]) {
    OffItemList();
    LeaveItemList();
    // The script still has the player, so the pad cannot return now; OnFrame pays this back in the
    // first frame that gets past the script check.
    isPadCanvasOwed = true;
  }
  if (isEx[IS_TITLE_BACK_UI]) HideTitleBackUI();
  // An empty direction, so that the leader does not keep the last one while a message or telop is
  // up.
  if (Events().IsSysMes || Events().IsTelop) Characters().SetMainPlayerMoveDirection({});
}

void FieldScene::DispatchTurn(bool isEventPlaying) {
  switch (exData[I_TURN_STATE]) {
    case FSH::TURN_FIELD: TurnField(isEventPlaying); break;
    case FSH::TURN_ITEM: TurnItemList(); break;
    case FSH::TURN_SHOP: TurnShop(); break;
    case FSH::TURN_BIG_MAP: TurnBigMap(); break;
    case FSH::TURN_REVIEW: TurnReview(); break;
  }
}

bool FieldScene::IsCheckCanselProc() { return IsCheckMapChangeAfter(true) || IsScreenCovered() || IsEventPlaying(); }

bool FieldScene::IsCheckMapChangeAfter(bool isFixed) {
  if (!isEx[IS_MAP_CHANGE_AFTER]) return false;
  // Only the frame's call with false advances the wait; callers that pass true just look at the
  // flag and may ask as often as they like.
  if (!isFixed) {
    padCtrl->EventSetting();
    if (Time::Game() >= exDataf[F_MAP_CHANGE_AFTER_WAIT]) isEx[IS_MAP_CHANGE_AFTER] = false;
  }
  return true;
}

void FieldScene::SetEncount(bool isEncount, bool isEvent) {
  isEx[IS_ENCOUNT] = isEncount;
  // A battle not started by an event leaves this flag as it was rather than clearing it.
  if (isEvent) SceneChangeDataHold::Instance()->IsBattleAfterFadeIn = isEncount;
}

void FieldScene::SetMapMainEventEnd(bool isEnd) {
  isEx[IS_MAP_MAIN_EVENT_END] = isEnd;
  Events().IsFieldUIFadeCansel = !isEnd;
  Ui().SetUIActive(eUIKind::Canvas_Pad, isEnd);
  if (isEnd) {
    Events().FieldUIFadeProc(true);
  } else if (CanvasGroup* display = Events().FieldUIGroup()) {
    // Hidden at once, without a fade. Alpha alone would only make the display invisible, so its
    // touches are switched off as well.
    display->alpha = 0;
    display->blocksTouches = false;
    display->interactable = false;
  }
}

const MapLoadData& FieldScene::CurrentMap() const { return MapDataSC->GetLoadData(Data().UserMapID()); }

void FieldScene::AddParty(int id) {
  int number = 0;
  for (const auto* follower : subPlayerParent->GetComponentsInChildren<SubPlayerController>(true)) {
    // One who left the party in this very frame is still there, but no longer counts.
    if (std::ranges::count(Data().dataParty, follower->charaNumber) > 0 && follower->charaNumber != id) {
      // The new follower goes behind the last one: numbers 0 and 1 give 2, and with no other
      // follower the result stays 0. The highest number is used rather than a count, so a gap does
      // not lead to a duplicate.
      number = std::max(number, follower->partyNumber + 1);
    }
  }
  CreateFollower(id, number);
}

void FieldScene::CreateFollower(int id, int partyNumber) {
  Node* node = subPlayerTemplate.Instantiate(subPlayerParent);
  auto* follower = node->GetComponent<SubPlayerController>();
  follower->partyNumber = partyNumber;
  // AddParty compares this number with the party list, so it has to be the member's id and not the
  // place in the line.
  follower->charaNumber = id;
  follower->CharaDataListID = id;
  DressAsMember(*node, id);
  node->position = mainPlayer->position;
  follower->ChangePositionAfter();
}

void FieldScene::DressAsMember(Node& character, int id) {
  // An id without a row keeps the look of the template; the check also protects the table lookups
  // below.
  if (!MasterTables::HasRow(Data().charData, id)) return;
  auto* animation = character.GetComponent<DirectionAnimation>();
  animation->set = LoadAnimationSet(Data().charStr[id][DLDH::CH_STR_ANIM]);
  animation->animationIndex = Data().charData[id][DLDH::CH_ANIM_ID];
  animation->facing = DirectionAnimationSet::kDown;
}

}  // namespace vellmoor
