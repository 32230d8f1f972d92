// The change of scene that ends a battle: back to the field, to the title, or into the same battle again.
#include <utility>

#include "battle/BattleScene.h"
#include "battle/display/ResultUIController.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/scene/BSH.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/eSceneKind.h"
#include "framework/textures/OTH.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "menus/title/TitleScene.h"
#include "platform/CaptureManager.h"

namespace vellmoor {
namespace {

// Leaves a finished battle once one of the leave flags is raised. IsCheckSceneChange turns the
// flag into a scene kind and hands the loading screen a ChangeScene coroutine. That coroutine
// loads the target, waits until the old battle is gone, runs the arrival step for title or field,
// and then clears up what the battle left behind. The order matters, because the arrival steps
// need the new scene to be registered.
constexpr float kUncoverTime = 0.1f;

// Whatever is neither title nor field maps to the battle scene, so a new change kind needs its own
// branch here.
eSceneKind SceneOf(int changeKind) {
  if (changeKind == BSH::CHANGE_SCENE_TITLE) return eSceneKind::Title;
  return changeKind == BSH::CHANGE_SCENE_FIELD ? eSceneKind::Field : eSceneKind::Battle;
}

}  // namespace

bool BattleScene::IsCheckSceneChange() {
  // Once loading has begun the flags are no longer read, so a second load cannot start on a later
  // call.
  if (isEx[IS_LOADING]) return true;
  int& kind = exData[I_CHANGE_SCENE_KIND];
  // If several flags are up, field wins over title and title over a retry.
  if (isEx[IS_CHANGE_FIELD]) {
    kind = BSH::CHANGE_SCENE_FIELD;
  } else if (isEx[IS_CHANGE_TITLE]) {
    kind = BSH::CHANGE_SCENE_TITLE;
  } else if (isEx[IS_RELOAD_SCENE]) {
    kind = BSH::CHANGE_SCENE_BATTLE;
  } else {
    return false;
  }

  // A retry drops the running events but lets the music play on; the other two stop the music.
  kind == BSH::CHANGE_SCENE_BATTLE ? AllDeleteEventer() : AudioManager::Instance()->StopBgm();
  isEx[IS_LOADING] = true;
  ui().EventSystemDisable();
  LoadingManager& loading = *LoadingManager::Instance();
  loading.InitAction(kind == BSH::CHANGE_SCENE_TITLE, false);
  // kind is a reference into exData, but the capture copies its value, so the coroutine does not
  // depend on the scene's memory.
  loading.SetAction([kind, leaving = Ref<BattleScene>(this)] { return ChangeScene(kind, leaving); }, 1);
  loading.LoadStart(-1, -1);
  return true;
}

// Runs without a scene object, since it outlives the battle that started it; leaving serves only
// to tell when that battle is gone.
Steps<float> BattleScene::ChangeScene(int kind, Ref<BattleScene> leaving) {
  hardKey().InitGroup();
  SceneChangeManager::Instance()->IsNowSceneChange = true;
  for (auto load = SceneChangeManager::ChangeSceneAsync_2(SceneChangeManager::GetSceneName(SceneOf(kind)));
       load.Next();)
    co_yield load.Current();
  ++LoadingManager::Instance()->NowProcCount;
  // On a retry the old scene is still registered under the kind that is awaited.
  while (leaving || !IsCheckSceneChangeEnd(kind)) co_yield LoadingManager::NO_FRACTION;

  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_BATTLE);
  // A retry shows the same state icons again, so they are kept for it.
  if (kind != BSH::CHANGE_SCENE_BATTLE) OriginalTexture::Instance()->DeleteImageData(OTH::IMG_KIND_ST_ICON);
  if (kind == BSH::CHANGE_SCENE_TITLE) ArriveAtTitle();
  if (kind == BSH::CHANGE_SCENE_FIELD) ArriveAtField();
  ResultUIController::Find()->EndSetting();
  ui().SetUIActive(eUIKind::Canvas_Battle_Result, false);
  SceneChangeManager::Instance()->IsNowSceneChange = false;
  if (kind != BSH::CHANGE_SCENE_TITLE) BattleAfterFadeOut();
}

bool BattleScene::IsCheckSceneChangeEnd(int kind) {
  return SceneManager::Instance()->GetScene(SceneOf(kind)) != nullptr;
}

void BattleScene::ArriveAtTitle() {
  dt().SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
  SceneChangeDataHold::Instance()->AllDataClear();
  // The script that was to uncover the screen is not coming back.
  SceneChangeDataHold::Instance()->IsBattleAfterFadeIn = false;
  SceneManager::Instance()->GetScene<TitleScene>(eSceneKind::Title)->LoadAfterInitSetting(true);
  if (CaptureManager* capture = CaptureManager::Find()) capture->SetActive(false);
}

void BattleScene::ArriveAtField() {
  // The battle counts HP in its own table; it is copied back before the field takes over its held
  // data.
  dt().dataUser[SDH::SD_USER_HP] = dt().btAB[GDH::BT_ST_PLAYER][GDH::AB_HP];
  FieldScene::Current()->HoldDataAllPrev(BSH::CHANGE_SCENE_BATTLE);
}

/// A script that began the battle uncovers the screen itself.
void BattleScene::BattleAfterFadeOut() {
  if (!std::exchange(SceneChangeDataHold::Instance()->IsBattleAfterFadeIn, false))
    GEvent::Instance()->FadeOut(kUncoverTime);
}

}  // namespace vellmoor
