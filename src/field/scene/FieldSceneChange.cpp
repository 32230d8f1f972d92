// Leaving the field for a battle, the menu or the title, and coming back to it.
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/SubPlayerController.h"
#include "field/display/WorldSpaceUI.h"
#include "field/encounters/EncountData.h"
#include "field/eventers/FiledEventer.h"
#include "field/objects/NonPlayerController.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/scene/BSH.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/util/Util.h"
#include "menus/menu/MenuScene.h"
#include "menus/title/TitleScene.h"

namespace vellmoor {

using namespace field_support;

namespace {

/// Real seconds from the encounter's flash to the loading overlay.
constexpr float kEncounterDelay = 1;

SceneChangeDataHold& Hold() { return *SceneChangeDataHold::Instance(); }

// Anything that is neither battle nor menu counts as the title; IsCheckSceneChangeEnd falls back
// in the same way and must stay in step.
eSceneName SceneNameOf(int target) {
  if (target == BSH::CHANGE_SCENE_BATTLE) return eSceneName::BattleScene;
  return target == BSH::CHANGE_SCENE_MENU ? eSceneName::MenuScene : eSceneName::TitleScene;
}

bool IsCheckSceneChangeEnd(int target) {
  const eSceneKind kind = target == BSH::CHANGE_SCENE_BATTLE ? eSceneKind::Battle
                          : target == BSH::CHANGE_SCENE_MENU ? eSceneKind::Menu
                                                             : eSceneKind::Title;
  return SceneManager::Instance()->GetScene(kind) != nullptr;
}

void PauseFieldEffects() {
  EffectManager::Instance()->PauseOn(EffectManager::SCENE_KIND_FIELD);
  EffectManager::Instance()->TrakingPauseOn(EffectManager::SCENE_KIND_FIELD);
}

// Nothing returns to the parked field from here, so effects and held nodes are destroyed, where
// the menu and the battle only pause the effects.
void ArriveAtTitle() {
  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_ALL);
  Hold().AllDataClear();
  SceneManager::Instance()->GetScene<TitleScene>(eSceneKind::Title)->LoadAfterInitSetting(true);
  Data().SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
}

void ArriveAtMenu() {
  PauseFieldEffects();
  auto* menu = SceneManager::Instance()->GetScene<MenuScene>(eSceneKind::Menu);
  menu->UIInitSetting();
  menu->SetAnimationList(*Characters().CtrlMain->animCtrl);
  for (const auto& follower : Characters().CtrlSub) menu->SetAnimationList(*follower->animCtrl);
}

void ArriveAtBattle() {
  PauseFieldEffects();
  OriginalTexture::Instance()->LoadResourceImageData(OTH::IMG_KIND_ST_ICON);
  AudioManager::Instance()->LoadBgm(eBgmNameExtension::GetName(static_cast<eBgmName>(Data().TableBGM)));
}

// Uses the downward facing whichever way the character is looking.
SpritePtr FrontPicture(const Node& character) {
  return character.GetComponent<DirectionAnimation>()->CurrentSprite(DirectionAnimationSet::kDown);
}

/// Calls `show` once a frame with the share of `seconds` that has passed.
Task Animate(float seconds, std::function<void(float)> show) {
  // Frames rarely land on the exact end, so the closing show(1) guarantees the final state. With
  // `seconds` at 0 the loop is skipped and only that call happens.
  for (const float start = Time::Game(); Time::Game() < start + seconds;) {
    show(Progress(Time::Game() - start, seconds));
    co_await NextFrame();
  }
  show(1);
}

}  // namespace

// Starts at most one change: an encounter outranks the menu, and the menu outranks the title.
// While IS_LOADING is set, the early return keeps a change from being started twice. The result is
// already true on the call that starts one.
bool FieldScene::IsCheckSceneChange() {
  if (isEx[IS_LOADING]) return true;
  if (isEx[IS_ENCOUNT]) {
    BeginSceneChange(BSH::CHANGE_SCENE_BATTLE);
  } else if (isEx[IS_MENU]) {
    // A pending cancel drops the menu request instead of postponing it. Encounters and the title
    // are not subject to this check.
    isEx[IS_MENU] = !IsCheckCanselProc();
    if (isEx[IS_MENU]) BeginSceneChange(BSH::CHANGE_SCENE_MENU);
  } else if (isEx[IS_TITLE]) {
    BeginSceneChange(BSH::CHANGE_SCENE_TITLE);
  }
  return isEx[IS_LOADING];
}

void FieldScene::BeginSceneChange(int target) {
  AudioManager& audio = *AudioManager::Instance();
  exData[I_CHANGE_SCENE_KIND] = target;
  isEx[IS_LOADING] = true;
  // Noted before StopBgm below, since HoldDataAllPrev needs the name to resume the music.
  Hold().SaveFieldBgm = audio.NowBgmName;
  Ui().EventSystemDisable();

  // The menu leaves before StopBgm, so this path does not silence the field's music.
  if (target == BSH::CHANGE_SCENE_MENU) {
    Data().MainPlayerPositionSave();
    QueueSceneChange(true);
    return;
  }
  audio.StopBgm();
  if (target == BSH::CHANGE_SCENE_TITLE) {
    QueueSceneChange(false);
    return;
  }
  PlaySound(Data().TableSE);
  // Neither task waits for the other: the scene change is queued after kEncounterDelay even if the
  // configured flash and fade times add up to more.
  StartTask(EncountEffectFadeProc());
  StartTask(Util::DelayMethodTime(
      kEncounterDelay, [this] { QueueSceneChange(false); }, true));
}

/// A white flash, and then a black band that grows over the screen.
Task FieldScene::EncountEffectFadeProc() {
  Node& band = EncEffectImage->GetNode();
  // The canvas height that matches the screen's shape at the reference width. On a screen twice as
  // wide as it is high, this is half of kReferenceSize.x.
  const float fullHeight = Canvas::kReferenceSize.x * Screen::Size().y / Screen::Size().x;
  const auto setFlash = [this](float strength) {
    EncEffectImage->color = EncFlashColor.WithAlpha(EncFlashColor.a * strength);
  };
  const auto fadeFlash = [=](float progress) { setFlash(1 - progress); };
  const auto setBand = [&band, fullHeight](float share) { band.SetSize({band.Size().x, fullHeight * share}); };

  setBand(1);
  band.SetActive(true);
  co_await Animate(EncFlashInTime, setFlash);
  co_await Animate(EncFlashOutTime, fadeFlash);
  // One image serves as both flash and band. It is collapsed before it takes the fade colour; at
  // full height it would cover the screen at once instead of growing.
  setBand(0);
  EncEffectImage->color = EncFadeColor;
  co_await GameSeconds{EncFlashWaitTime};
  co_await Animate(EncFadeTime, setBand);
}

void FieldScene::QueueSceneChange(bool showBar) {
  LoadingManager& overlay = *LoadingManager::Instance();
  overlay.InitAction(showBar, false);
  // The overlay runs this later, so it captures a Ref that ChangeScene can test, not a bare
  // `this`.
  overlay.SetAction([field = Ref<FieldScene>(this)] { return ChangeScene(field); }, 1);
  overlay.LoadStart();
}

// Static, with the Ref as a by-value parameter, so the coroutine keeps its own copy across yields.
// The field is used only before the first yield; whatever is needed later, such as `target`, must
// be copied by then, because the load replaces the scene.
Steps<float> FieldScene::ChangeScene(Ref<FieldScene> field) {
  if (!field) co_return;
  Keys().InitGroup();
  SceneChangeManager::Instance()->IsNowSceneChange = true;
  const int target = field->exData[I_CHANGE_SCENE_KIND];
  // Has to precede the load, so that the field's nodes are already under the holder when the next
  // scene comes in.
  field->ParkObjects();

  for (auto load = SceneChangeManager::ChangeSceneAsync_2(SceneNameOf(target)); load.Next();) {
    co_yield load.Current();
  }
  // The load's own fractions end here. What remains is a wait for the scene to become available,
  // which has no measurable share.
  ++LoadingManager::Instance()->NowProcCount;
  while (!IsCheckSceneChangeEnd(target)) co_yield LoadingManager::NO_FRACTION;

  switch (target) {
    case BSH::CHANGE_SCENE_BATTLE: ArriveAtBattle(); break;
    case BSH::CHANGE_SCENE_MENU: ArriveAtMenu(); break;
    case BSH::CHANGE_SCENE_TITLE: ArriveAtTitle(); break;
  }
  // Comes after the arrival step, because ArriveAtMenu still reads the leader and followers from
  // Characters().
  Characters().DataClear();
  SceneChangeManager::Instance()->IsNowSceneChange = false;
}

void FieldScene::ParkObjects() {
  SetPartySprite();
  Data().SetBattlePartyLength();
  Data().SetUserMapPosition(Vec2(mainPlayer->position));
  Characters().AllHideEventIcon();
  // Noted only now: a map change that was already under way has had its turn on the overlay.
  Hold().MapPrevData = mapData->MapName();
  Hold().TileSetPrevData = mapData->TileSetName();
  // The node's name is the key, so these five names must differ from one another and match those
  // in the scene that later takes the nodes back.
  for (Node* node : {mainPlayer, subPlayerParent, npcParent, eventerParent, encParent}) Hold().DataHold(*node);
}

void FieldScene::SetPartySprite() {
  auto& pictures = OriginalTexture::Instance()->PartySprite;
  const auto followers = subPlayerParent->GetComponentsInChildren<SubPlayerController>(true);
  pictures[0] = FrontPicture(*mainPlayer);
  // Slot 0 is the leader. The other slots are matched by character number, and one without a
  // follower gets null, so no picture of a former member lingers.
  for (std::size_t slot = 1; slot < pictures.size(); ++slot) {
    const auto member = std::ranges::find(followers, Data().dataParty[slot], &SubPlayerController::charaNumber);
    pictures[slot] = member != followers.end() ? FrontPicture((*member)->GetNode()) : nullptr;
  }
}

// Rebuilds the field in a new scene from what ParkObjects left. The map comes first, then the
// leader and the other nodes are taken over, and only then may AllDataClear destroy the remains,
// the old leader among them. `scene` is the scene being left; a finished battle triggers an
// autosave.
void FieldScene::HoldDataAllPrev(int scene) {
  mapData->Load(Hold().MapPrevData, Hold().TileSetPrevData);
  RestoreLeader();
  RestoreParkedChildren();
  Hold().AllDataClear();
  SceneChangeAfterProc(false);

  if (scene == BSH::CHANGE_SCENE_BATTLE) Data().ProcAutoSave(GDH::AT_SAVE_END_BATTLE);
  EffectManager::Instance()->PauseOff(EffectManager::SCENE_KIND_FIELD);
  EffectManager::Instance()->TrakingPauseOff(EffectManager::SCENE_KIND_FIELD);
  // Still valid after AllDataClear, which empties the nodes and HoldDic but not the saved names.
  const std::string& music = Hold().SaveFieldBgm;
  // A track with "jingle" anywhere in its name is not resumed; the match is case-sensitive.
  if (music.find("jingle") == std::string::npos) AudioManager::Instance()->PlayBgm(music);
  SetMapMainEventEnd(true);
}

/// This scene has a leader of its own, which takes over the parked one's place and looks.
void FieldScene::RestoreLeader() {
  const Node* parked = Hold().GetChild(*mainPlayer);
  // With nothing parked, the new leader keeps its own place and looks, and is not registered here.
  if (!parked) return;
  Data().SetUserMapPosition(Vec2(parked->position));
  const auto* oldLooks = parked->GetComponent<DirectionAnimation>();
  auto* looks = mainPlayer->GetComponent<DirectionAnimation>();
  looks->set = oldLooks->set;
  looks->animationIndex = oldLooks->animationIndex;
  // The leader goes to a whole chip even if it was parked between two, while the game data above
  // receives the unsnapped position.
  PlaceLeader(SnapToChip(parked->position), oldLooks->facing);
  Characters().EntryMainPlayer(mainPlayer->GetComponent<MainPlayerController>());
}

void FieldScene::RestoreParkedChildren() {
  // The leader's node is left out because RestoreLeader has already copied what is needed from it.
  // The loops below then refill the registries that ChangeScene emptied with DataClear.
  for (Node* parent : {subPlayerParent, npcParent, eventerParent, encParent}) Hold().ChangeChildParent(*parent);

  for (auto* follower : subPlayerParent->GetComponentsInChildren<SubPlayerController>(true)) {
    // Snapped before ChangePositionAfter, so that the follow-up works from the final position.
    follower->GetNode().position = SnapToChip(follower->Position());
    follower->ChangePositionAfter();
    Characters().EntrySubPlayer(follower);
  }
  for (auto* character : npcParent->GetComponentsInChildren<NonPlayerController>(true)) {
    Characters().EntryNonPlayer(character);
  }
  // Eventers can sit under characters as well as under their own parent, so both trees are
  // searched.
  for (Node* parent : {npcParent, eventerParent}) {
    for (auto* eventer : parent->GetComponentsInChildren<FiledEventer>(true)) Characters().EntryEventer(eventer);
  }
  for (auto* zone : encParent->GetComponentsInChildren<EncountData>(true)) Characters().EntryEncountData(zone);
}

/// `isMap` is false when the scene itself is new, and its pad and star display have yet to be set up.
void FieldScene::SceneChangeAfterProc(bool isMap) {
  SetChapter(true);
  CreateMapWalkData();
  SetItemButton();
  Ui().InitButton();
  SetMiniMap();
  Characters().IsMinimapUpdate = true;
  // A map change within the running scene ends here and keeps its pad as it is.
  if (isMap) return;
  InitPad();
  GetItemText()->GetNode().SetActive(false);
  TimerSet();
}

}  // namespace vellmoor
