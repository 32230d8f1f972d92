/*
 * Sizes a scene's work arrays, enters it in and removes it from SceneManager's list, and runs its
 * one-time step after a scene change.
 */
#include "framework/scene/BaseScene.h"

#include <algorithm>

#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {

void BaseScene::InitEx(int nInt, int nFloat, int nString, int nBool) {
  // Old contents are dropped, and a negative count gives an empty array.
  exData.assign(std::max(nInt, 0), 0);
  exDataf.assign(std::max(nFloat, 0), 0);
  exStr.assign(std::max(nString, 0), {});
  isEx.assign(std::max(nBool, 0), false);
}

void BaseScene::OnSceneStart() { SceneManager::Instance()->EntrySceneList(this); }

void BaseScene::OnSceneDestroy() {
  if (SceneManager* scenes = SceneManager::Find()) scenes->RemoveSceneList(sceneKind);
}

bool BaseScene::IsSceneChange() const { return SceneChangeManager::Instance()->IsNowSceneChange; }

void BaseScene::OnSceneChangeAfter() {
  // The flag is cleared before the work starts, so later frames return here until Init arms it
  // again.
  if (!std::exchange(IsSceneChangeInit, false)) return;
  UIManager* ui = UIManager::Instance();
  if (!ui->IsEventSystemEnable()) StartTask(ui->EventSystemLoadAfterEnable());
  OnSceneChangeAfterChild();
}

}  // namespace vellmoor
